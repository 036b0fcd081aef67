#include "enrol/enrol_program.h"
#include "enrol/enrol_usage.h"
#include "platform/terminal/run_on_terminal.h"
#include "program_version.h"

int main(int argc, char** argv) {
  // The arguments are read first: a request for help must not touch the terminal.
  const common::CommandLine command = common::readStandardCommand("enrol", argc, argv);
  if (command.request != common::CommandRequest::Run) {
    return common::answerWithoutTerminal(command, {"enrol", enrol::enrolUsage(), PROGRAM_VERSION});
  }
  return platform::runOnTerminal("enrol", argc, argv, enrol::runEnrol);
}
