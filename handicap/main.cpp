#include <string>

#include "handicap/batch/rank_race.h"
#include "handicap/shell/handicap_command.h"
#include "handicap/shell/handicap_program.h"
#include "platform/terminal/run_on_terminal.h"
#include "program_version.h"

int main(int argc, char** argv) {
  // The arguments are read first: a request for help or a ranking from a file must
  // not touch the terminal.
  const HandicapCommand command = readHandicapCommand(argc, argv);
  const std::string usage = handicapUsage();
  const ProgramTexts texts{"handicap", usage, PROGRAM_VERSION};
  if (command.line.request != CommandRequest::Run) {
    return answerWithoutTerminal(command.line, texts);
  }
  if (command.rank) {
    return runRank(*command.rank, texts);
  }
  return runOnTerminal("handicap", argc, argv, runHandicap);
}
