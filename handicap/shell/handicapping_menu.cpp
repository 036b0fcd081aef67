/*
 * Runs the handicapping menu over the status screen on the shared MenuState, refilling it on every
 * pass because the main menu uses the same state. The choice becomes the next dialogue. A refused
 * choice, or an answer other than Y to the new race question, loops back to redraw the menu.
 */
#include "handicap/shell/handicapping_menu.h"

#include "handicap/shell/ask_yes_no.h"
#include "handicap/shell/message_box.h"
#include "handicap/shell/run_menu.h"
#include "handicap/shell/status_screen.h"
#include "platform/screen_routines.h"

namespace handicap {

namespace {

enum HandicappingItem { START_A_NEW_RACE = 1, ADD_A_HORSE, VIEW_UPDATE_ENTRIES, MAIN_MENU };

constexpr int NEW_RACE_QUESTION_ROW = 12;
constexpr int REFUSAL_ROW = 10;
constexpr int REFUSAL_COLUMN = 20;

void setUpHandicappingMenu(MenuState& menu) {
  // menuHint is not touched here, so the hint that the main menu set stays.
  menu.menuItemCount = 4;
  menu.menuItems[START_A_NEW_RACE] = "Start a New Race";
  menu.menuItems[ADD_A_HORSE] = "Add a Horse";
  menu.menuItems[VIEW_UPDATE_ENTRIES] = "View/Update Entries";
  menu.menuItems[MAIN_MENU] = "Main Menu";
  menu.menuTitle = HANDICAPPING_MENU_TITLE;
}

}  // namespace

Dialogue handicappingMenu(HandicapProgram& program) {
  Handicapper& h = program.handicapper;
  for (;;) {
    setUpHandicappingMenu(program.menu);
    showStatusScreen(h);
    runMenu(program.menu, h.platform, h.display);
    const int horseCount = h.race.header.horseCount;
    switch (program.menu.menuChoice) {
      case START_A_NEW_RACE:
        if (askYesNo(program, "Start a New Race? (Y/N)", NEW_RACE_QUESTION_ROW) == 'Y') {
          return Dialogue::EnterRace;
        }
        break;
      case ADD_A_HORSE:
        // A count of 0 also holds after enterRace reset it and the player declined to begin the
        // race.
        if (horseCount == 0) {
          showNoticeBox(h, NO_RACE_MESSAGE, REFUSAL_ROW, REFUSAL_COLUMN);
        } else if (horseCount >= MAX_HORSES) {
          showNoticeBox(h, LIST_FULL_MESSAGE, REFUSAL_ROW, REFUSAL_COLUMN);
        } else {
          return Dialogue::EnterNewHorse;
        }
        break;
      case VIEW_UPDATE_ENTRIES:
        return Dialogue::RankingsBrowser;
      case MAIN_MENU:
      // A choice outside the four items also returns to the main menu.
      default:
        return Dialogue::MainMenu;
    }
  }
}

}  // namespace handicap
