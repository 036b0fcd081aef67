/*
 * Drives the main program as a loop of dialogues. runHandicap builds one HandicapProgram and hands
 * each returned Dialogue back to runDialogue until End comes, so each dialogue function returns
 * rather than calling the next one. The horse entry dialogues get only the Handicapper, and
 * updating also gets the slot kept in selectedSlot.
 */
#include "handicap/shell/handicap_program.h"
#include "handicap/shell/handicapping_menu.h"
#include "handicap/shell/horse_entry.h"
#include "handicap/shell/main_menu.h"
#include "handicap/shell/race_entry.h"
#include "handicap/shell/rankings_browser.h"

namespace handicap {

Dialogue runDialogue(HandicapProgram& program, Dialogue dialogue) {
  switch (dialogue) {
    case Dialogue::StartUp:
      return startUp(program);
    case Dialogue::MainMenu:
      return mainMenu(program);
    case Dialogue::HandicappingMenu:
      return handicappingMenu(program);
    case Dialogue::EnterRace:
      return enterRace(program);
    case Dialogue::EnterNewHorse:
      return enterNewHorse(program.handicapper);
    case Dialogue::UpdateHorse:
      return updateHorse(program.handicapper, program.selectedSlot);
    case Dialogue::RankingsBrowser:
      return rankingsBrowser(program);
    case Dialogue::End:
      break;
  }
  // End, and any value outside the listed cases, give End, which stops the loop in runHandicap.
  return Dialogue::End;
}

void runHandicap(platform::Platform& platform) {
  HandicapProgram program(platform);
  for (Dialogue next = Dialogue::StartUp; next != Dialogue::End;) {
    next = runDialogue(program, next);
  }
}

}  // namespace handicap
