#include "enrol/enrol_program.h"
#include "platform/terminal/run_on_terminal.h"

int main(int argc, char** argv) {
  return runOnTerminal("enrol", argc, argv, runEnrol);
}
