#include "platform/terminal/run_on_terminal.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/terminal/terminal_platform.h"

namespace platform {

namespace {

// The folder of the running program, where its companion is installed beside it. The
// name it was started by is no path to it when the shell found it on PATH.
std::filesystem::path programDirectory(int argc, char** argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    return self.parent_path();
  }
  if (argc > 0 && argv[0] != nullptr) {
    return std::filesystem::absolute(argv[0], error).parent_path();
  }
  return {};
}

}  // namespace

int runOnTerminal(std::string_view programName, int argc, char** argv,
                  const std::function<void(Platform&)>& program) {
  try {
    TerminalPlatform terminal(programDirectory(argc, argv));
    program(terminal.platform());
    return 0;
  } catch (const TerminalUnavailable& error) {
    std::fprintf(stderr, "%s: %s\n", std::string(programName).c_str(), error.what());
    return 1;
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
}

}  // namespace platform
