#include "handicap/shell/handicap_program.h"

namespace {

Dialogue run(HandicapProgram& program, Dialogue dialogue) {
  switch (dialogue) {
    case Dialogue::StartUp:
      return startUp(program);
    default:
      // Dialogues still to come end the program for now.
      return Dialogue::End;
  }
}

}  // namespace

void runHandicap(Platform& platform) {
  HandicapProgram program(platform);
  for (Dialogue next = Dialogue::StartUp; next != Dialogue::End;) {
    next = run(program, next);
  }
}
