#include <cstdio>

#include "enrol/enrol_program.h"
#include "platform/terminal/terminal_platform.h"

int main(int, char** argv) {
  try {
    TerminalPlatform terminal(std::filesystem::absolute(argv[0]).parent_path());
    runEnrol(terminal.platform());
    return 0;
  } catch (const TerminalUnavailable& error) {
    std::fprintf(stderr, "enrol: %s\n", error.what());
    return 1;
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
}
