/*
 * Reads a program's arguments before the terminal is touched and turns them into one request.
 * readOptions collects the options and operands with getopt_long. standardRequest maps them to
 * Run, Help, Version or Mistake, and readStandardCommand chains the two for programs that take
 * only -h and -V. answerWithoutTerminal prints the usage, the version or the mistake and returns
 * the exit status, with printOut reporting a failed write on standard error.
 */
#include "common/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace common {

OptionsRead readOptions(std::string_view program, int argc, char* const* argv,
                        const char* shortOptions, const option* longOptions) {
  // getopt_long reorders the pointers it is given and names argv[0] in its messages.
  std::string name(program);
  // getopt_long permutes this copy, so the caller's argv keeps its order; arguments[0] points into
  // name, which must outlive the scan.
  std::vector<char*> arguments(argv, argv + argc);
  if (!arguments.empty()) {
    arguments[0] = name.data();
  }
  // Closes the copy with a null entry, as argv is closed; argc is still passed, so the scan never
  // takes it for an argument.
  arguments.push_back(nullptr);
  OptionsRead read;
  optind = 0;  // a whole new scan, as GNU getopt takes it
  // getopt prints its own message for a bad option, which is why the mistake text stays empty in
  // that case.
  opterr = 1;
  int code = 0;
  while ((code = getopt_long(argc, arguments.data(), shortOptions, longOptions, nullptr)) != -1) {
    // '?' comes for an unknown option or a missing option argument; reading stops at the first
    // one, so later options are not collected.
    if (code == '?') {
      read.badOption = true;
      return read;
    }
    read.options.emplace_back(code, optarg == nullptr ? "" : optarg);
  }
  // After the scan optind indexes the first operand of the permuted copy; for example, "x -h"
  // gives the options {h} and the operands {x}.
  read.operands.assign(arguments.begin() + optind, arguments.begin() + argc);
  return read;
}

CommandLine standardRequest(const OptionsRead& read) {
  if (read.badOption) {
    return {CommandRequest::Mistake, ""};
  }
  // Help and version are looked for in option order and before the operands: "-V -h" asks for the
  // version, and "x -h" still asks for help.
  for (const auto& [code, argument] : read.options) {
    if (code == HELP_OPTION.val) {
      return {CommandRequest::Help, ""};
    }
    if (code == VERSION_OPTION.val) {
      return {CommandRequest::Version, ""};
    }
  }
  if (!read.operands.empty()) {
    return {CommandRequest::Mistake, "unexpected argument '" + read.operands.front() + "'"};
  }
  return {};
}

CommandLine readStandardCommand(std::string_view program, int argc, char* const* argv) {
  static constexpr option LONG_OPTIONS[] = {HELP_OPTION, VERSION_OPTION, {}};
  return standardRequest(readOptions(program, argc, argv, STANDARD_SHORT_OPTIONS, LONG_OPTIONS));
}

std::string usageText(std::string_view name, std::string_view about, std::string_view files) {
  std::string text = "Usage: ";
  text.append(name).append(" [OPTION]\n").append(about);
  text +=
      "\n"
      "  -h, --help     show this help and exit\n"
      "  -V, --version  show the version and exit\n"
      "\n";
  text.append(files);
  text +=
      "\n"
      "Environment: TERM, the terminal type; NO_COLOR, when set and not empty, draws\n"
      "without colours; ENROL_PRINT_COMMAND, see above.\n";
  return text;
}

int printOut(std::string_view program, std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) {
    return 0;
  }
  // errno is saved before fprintf and strerror can change it.
  const int error = errno;
  std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n",
               static_cast<int>(program.size()), program.data(), std::strerror(error));
  return 1;
}

int answerWithoutTerminal(const CommandLine& command, const ProgramTexts& texts) {
  const std::string name(texts.name);
  switch (command.request) {
    case CommandRequest::Help:
      return printOut(name, texts.usage);
    case CommandRequest::Version:
      return printOut(name, name + " " + std::string(texts.version) + "\n");
    case CommandRequest::Mistake:
      if (!command.mistake.empty()) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), command.mistake.c_str());
      }
      std::fprintf(stderr, "Try '%s --help'.\n", name.c_str());
      // Status 2 marks a usage mistake, apart from the 1 of a failed write.
      return 2;
    case CommandRequest::Run:
      break;
  }
  return 0;
}

}  // namespace common
