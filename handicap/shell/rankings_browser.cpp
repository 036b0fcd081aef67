/*
 * Lets the player pick a ranked horse from a scrolling list, then act on it through a small
 * three-item window. rankingsBrowser draws the title and help lines. chooseHorse runs the list in
 * pointer mode and leaves the pick in program.selectedSlot. chooseEntryAction runs the entry menu
 * in mode "A". The result is always a Dialogue naming the next screen. After a deletion, or Esc in
 * the small window, it names this browser again, so the list is rebuilt from the changed race.
 */
#include "handicap/shell/rankings_browser.h"

#include <span>

#include "common/text_rules.h"
#include "handicap/core/ranking.h"
#include "handicap/shell/ask_yes_no.h"
#include "nscroll/scroll_list.h"
#include "platform/screen_routines.h"
#include "wind_rez/window_manager.h"

namespace handicap {

namespace {

constexpr int LIST_WINDOW = 2;
constexpr int LIST_TOP = 3;
constexpr int LIST_COLOUR_ATTRIBUTE = 31;
constexpr int LIST_MONO_ATTRIBUTE = 15;
constexpr int LIST_FRAME = 101;  // title line under a single frame, no shadow

constexpr int ENTRY_WINDOW = 6;
constexpr int ENTRY_TOP = 8;
constexpr int ENTRY_LEFT = 40;
constexpr int ENTRY_WIDTH = 30;
constexpr int ENTRY_ROWS = 9;
constexpr int ENTRY_ATTRIBUTE = 112;
constexpr int ENTRY_FRAME = 122;  // title line, shadow below left, double frame

enum EntryChoice { VIEW_UPDATE_ENTRY = 1, DELETE_ENTRY, RETURN_TO_MENU };

constexpr int DELETE_QUESTION_ROW = 18;
constexpr int SINGLE_HORSE_TAB = -1;

void drawBrowserScreen(Handicapper& h) {
  platform::TextScreen& screen = h.platform.screen;
  screen.setColours(h.display.screenFore, h.display.screenBack);
  screen.setBorder(0);
  screen.clear();
  platform::centreText(screen, BROWSER_TITLE_ROW, browserTitle(h.race.header));
  platform::centreText(screen, BROWSER_HELP_ROW, BROWSER_MOVE_HELP);
  platform::centreText(screen, BROWSER_HELP_ROW + 1, BROWSER_CHOOSE_HELP);
}

// The horse chosen from the list, or 0 for Esc.
int chooseHorse(HandicapProgram& program) {
  Handicapper& h = program.handicapper;
  const int count = h.race.header.horseCount;
  int top = LIST_TOP;
  int left = 1;
  windows::OPENWIND(
      h.windows, LIST_WINDOW, RANKING_COLUMN_HEADER, top, left, platform::SCREEN_COLUMNS, count + 4,
      h.display.colourDisplay ? LIST_COLOUR_ATTRIBUTE : LIST_MONO_ATTRIBUTE, LIST_FRAME);
  std::string mode = "S";
  // selectedSlot is both the starting item and the result, so the list reopens on the last horse
  // picked; SCRLWIND writes 0 there on Esc.
  windows::SCRLWIND(h.windows, h.race.rankingLine.entries, count, mode, program.selectedSlot, 0);
  // Tab on a list of one horse names no slot; it stands for Enter on that horse.
  if (program.selectedSlot == SINGLE_HORSE_TAB) {
    program.selectedSlot = 1;
  }
  return program.selectedSlot;
}

int chooseEntryAction(HandicapProgram& program, const std::string& horseName) {
  Handicapper& h = program.handicapper;
  int top = ENTRY_TOP;
  int left = ENTRY_LEFT;
  windows::OPENWIND(h.windows, ENTRY_WINDOW, "@" + horseName, top, left, ENTRY_WIDTH, ENTRY_ROWS,
                    ENTRY_ATTRIBUTE, ENTRY_FRAME);
  std::string mode = "A";
  int choice = 1;
  // In mode "A" the first letter of an entry chooses it at once (V, D or R). choice restarts at 1
  // each time, and Esc leaves 0, which falls to the default branch.
  windows::SCRLWIND(h.windows, program.entryMenu, ENTRY_MENU_ITEMS, mode, choice, 0);
  return choice;
}

}  // namespace

Dialogue rankingsBrowser(HandicapProgram& program) {
  Handicapper& h = program.handicapper;
  // SCRLWIND rejects a list of fewer than one item, so an empty race goes straight back to the
  // menu.
  if (h.race.header.horseCount == 0) {
    return Dialogue::HandicappingMenu;
  }
  drawBrowserScreen(h);
  const int slot = chooseHorse(program);
  if (slot == 0) {
    return Dialogue::HandicappingMenu;
  }

  const std::string name = readText(h.race.slots[slot], horse_layout::name);
  switch (chooseEntryAction(program, name)) {
    case VIEW_UPDATE_ENTRY:
      return Dialogue::UpdateHorse;
    case DELETE_ENTRY: {
      // Trailing blanks are trimmed from the name so they do not show inside the question.
      const std::string question = "Delete " + std::string(common::trimRight(name)) + " (Y/N)";
      if (askYesNo(program, question, DELETE_QUESTION_ROW) == 'Y') {
        removeHorse(h.race, slot);
      }
      return Dialogue::RankingsBrowser;
    }
    case RETURN_TO_MENU:
      return Dialogue::HandicappingMenu;
    default:
      return Dialogue::RankingsBrowser;  // Esc: the list afresh
  }
}

}  // namespace handicap
