#include "handicap/shell/handicap_command.h"
#include "handicap/shell/handicap_program.h"
#include "platform/terminal/run_on_terminal.h"
#include "program_version.h"

int main(int argc, char** argv) {
  // The arguments are read first: a request for help must not touch the terminal.
  const common::CommandLine command = handicap::readHandicapCommand(argc, argv);
  if (command.request != common::CommandRequest::Run) {
    return common::answerWithoutTerminal(command,
                                         {"handicap", handicap::handicapUsage(), PROGRAM_VERSION});
  }
  return platform::runOnTerminal("handicap", argc, argv, handicap::runHandicap);
}
