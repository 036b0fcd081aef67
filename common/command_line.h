#pragma once

#include <getopt.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {

// Reading a program's arguments before anything touches the terminal, and the
// answers that end it without the terminal: the usage, the version, a mistake.

struct OptionsRead {
  std::vector<std::pair<int, std::string>> options;  // each option's code and argument, in order
  std::vector<std::string> operands;                 // the arguments that are no options
  bool badOption = false;  // getopt_long has named it on standard error; reading stopped there
};

// Reads argv with getopt_long (shortOptions as getopt takes them, longOptions closed
// by an entry of zeros) and names the program in getopt's own messages. argv is
// left as it was.
OptionsRead readOptions(std::string_view program, int argc, char* const* argv,
                        const char* shortOptions, const option* longOptions);

// The options every program takes; their codes are the short letters.
inline constexpr char STANDARD_SHORT_OPTIONS[] = "hV";
inline constexpr option HELP_OPTION{"help", no_argument, nullptr, 'h'};
inline constexpr option VERSION_OPTION{"version", no_argument, nullptr, 'V'};

enum class CommandRequest { Run, Help, Version, Mistake };

struct CommandLine {
  CommandRequest request = CommandRequest::Run;
  std::string mistake;  // a line naming the bad argument; empty when getopt_long has said it
};

// What the standard options ask for: the first help or version wins; a bad option
// or any operand is a mistake.
CommandLine standardRequest(const OptionsRead& read);

// The arguments of a program that takes the standard options only.
CommandLine readStandardCommand(std::string_view program, int argc, char* const* argv);

// The usage --help shows: the synopsis, what the program is (about), the standard
// options, what it writes and where (files), and the environment it reads.
std::string usageText(std::string_view name, std::string_view about, std::string_view files);

struct ProgramTexts {
  std::string_view name;
  std::string_view usage;
  std::string_view version;
};

// Writes the text on standard output: status 0, or 1 after naming the program and
// the failure on standard error when it cannot be written in full.
int printOut(std::string_view program, std::string_view text);

// Answers every request but Run: the usage or "name version" on standard output
// (status 0, or 1 when it cannot be written), or the mistake and a pointer to
// --help on standard error (status 2).
int answerWithoutTerminal(const CommandLine& command, const ProgramTexts& texts);

}  // namespace common
