#include "handicap/shell/handicap_program.h"
#include "handicap/shell/main_menu.h"

Dialogue runDialogue(HandicapProgram& program, Dialogue dialogue) {
  switch (dialogue) {
    case Dialogue::StartUp:
      return startUp(program);
    case Dialogue::MainMenu:
      return mainMenu(program);
    default:
      // Dialogues still to come end the program for now.
      return Dialogue::End;
  }
}

void runHandicap(Platform& platform) {
  HandicapProgram program(platform);
  for (Dialogue next = Dialogue::StartUp; next != Dialogue::End;) {
    next = runDialogue(program, next);
  }
}
