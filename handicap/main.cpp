#include <cstdio>

#include "handicap/shell/handicap_program.h"
#include "platform/terminal/terminal_platform.h"

int main(int, char** argv) {
  try {
    TerminalPlatform terminal(std::filesystem::absolute(argv[0]).parent_path());
    runHandicap(terminal.platform());
    return 0;
  } catch (const TerminalUnavailable& error) {
    std::fprintf(stderr, "handicap: %s\n", error.what());
    return 1;
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
}
