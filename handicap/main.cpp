#include <cstdio>
#include <filesystem>
#include <system_error>

#include "handicap/shell/handicap_program.h"
#include "platform/terminal/terminal_platform.h"

namespace {

// The folder of the running program, where the order form program is installed beside
// it. The name it was started by is no path to it when the shell found it on PATH.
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

int main(int argc, char** argv) {
  try {
    TerminalPlatform terminal(programDirectory(argc, argv));
    runHandicap(terminal.platform());
    return 0;
  } catch (const TerminalUnavailable& error) {
    std::fprintf(stderr, "handicap: %s\n", error.what());
    return 1;
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
}
