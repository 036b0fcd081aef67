#include "handicap/shell/handicap_program.h"
#include "platform/terminal/run_on_terminal.h"

int main(int argc, char** argv) {
  return runOnTerminal("handicap", argc, argv, runHandicap);
}
