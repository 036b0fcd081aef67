#include <string>

#include "handicap/batch/rank_race.h"
#include "handicap/shell/handicap_command.h"
#include "handicap/shell/handicap_program.h"
#include "platform/terminal/run_on_terminal.h"
#include "program_version.h"

int main(int argc, char** argv) {
  // The arguments are read first: a request for help or a ranking from a file must
  // not touch the terminal.
  const handicap::HandicapCommand command = handicap::readHandicapCommand(argc, argv);
  const std::string usage = handicap::handicapUsage();
  const common::ProgramTexts texts{"handicap", usage, PROGRAM_VERSION};
  if (command.line.request != common::CommandRequest::Run) {
    return common::answerWithoutTerminal(command.line, texts);
  }
  if (command.rank) {
    return handicap::runRank(*command.rank, texts);
  }
  return platform::runOnTerminal("handicap", argc, argv, handicap::runHandicap);
}
