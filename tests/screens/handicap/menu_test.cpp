/*
 * Tests the menu runner and the main menu screen drawn with it. runMenu reads keys against the
 * shared MenuState (item count, texts, title, hint) and leaves the chosen number in menuChoice.
 * The Menus fixture fills that state for the main menu without drawing anything, and each test
 * draws the surrounding screen with showStatusScreen before running the menu. menuColumn and
 * menuLine are checked on their own, and the two status lines are checked against the race header.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handicap/shell/main_menu.h"
#include "handicap/shell/run_menu.h"
#include "handicap/shell/status_screen.h"
#include "handicap_screen_fixture.h"
#include "support/screen_expect.h"

namespace {

constexpr std::uint8_t MONO_NORMAL = 0x0F;     // bright white on black
constexpr std::uint8_t MONO_HIGHLIGHT = 0x70;  // black on the light grey that stands in for 15

// Adds to HandicapScreen the main menu's item state, a check of whether runMenu is still waiting,
// and a search for the highlighted line.
struct Menus : HandicapScreen {
  // The main menu's items in the shared menu state, without drawing anything.
  void mainMenuItems() {
    handicap::MenuState& menu = program.menu;
    menu.menuItemCount = 6;
    const char* texts[] = {"Handicap a Race",        "Set Monitor Type",
                           "Registration Form",      "The Plusform Handicapper",
                           "The TAILOR Handicapper", "Quit the Program"};
    // Items are stored at indexes 1 to 6, matching the numbers shown on screen.
    for (int i = 1; i <= 6; ++i) {
      menu.menuItems[i] = texts[i - 1];
    }
    menu.menuTitle = "THE MAIN HANDICAPPER MENU";
    menu.menuHint = "Use ARROWS to Select. Hit ENTER to Choose";
  }

  // True when runMenu has not returned, meaning the scripted keys ran out before a choice was
  // made; false means it chose.
  bool runMenuStillWaiting() {
    return stillWaiting([this] { handicap::runMenu(program.menu, host.platform, h.display); });
  }

  // The item whose line (row 10 on) stands in the highlight colours.
  int highlightedItem() const {
    // Item n sits on row 9 + n, so this scans column 24 of rows 10 to 9 + count. It returns 0 when
    // no line is highlighted and records a failure when more than one is.
    int found = 0;
    for (int item = 1; item <= program.menu.menuItemCount; ++item) {
      if (host.screen.cell(9 + item, 24).attribute == MONO_HIGHLIGHT) {
        EXPECT_EQ(found, 0) << "two items highlighted";
        found = item;
      }
    }
    return found;
  }
};

}  // namespace

TEST(MenuLayout, LinesAreCentredOnColumn38HalvesToEven) {
  EXPECT_EQ(handicap::menuColumn(24), 24) << "the main menu";
  EXPECT_EQ(handicap::menuColumn(19), 26) << "the handicapping menu";
  EXPECT_EQ(handicap::menuColumn(2), 34) << "34.5 goes to the even 34";
  EXPECT_EQ(handicap::menuColumn(3), 34) << "34.0";
  EXPECT_EQ(handicap::menuColumn(4), 34) << "33.5 goes to the even 34";
  EXPECT_EQ(handicap::menuColumn(6), 32) << "32.5 goes to the even 32";

  // A line is a blank, the item number, two blanks, the text padded to the given width, and one
  // trailing blank: 4 + 24 + 1 = 29 characters.
  EXPECT_EQ(handicap::menuLine(1, "Handicap a Race", 24), " 1  Handicap a Race          ");
  EXPECT_EQ(handicap::menuLine(6, "Quit the Program", 24).size(), 29U);
  EXPECT_EQ(handicap::menuLine(4, "The Plusform Handicapper", 24), " 4  The Plusform Handicapper ");
}

// With no keys scripted the menu is left waiting. Each row is compared with its trailing blanks
// trimmed, then the item 1 highlight, the monochrome attributes, border 0 and the hidden cursor
// are checked.
TEST_F(Menus, MainMenuIsTheScreenOfRecord) {
  EXPECT_TRUE(stillWaiting([this] { handicap::mainMenu(program); }));
  const std::vector<std::string> expected = {
      "╔══════════════════════════════════════════════════════════════════════════════╗",
      "║               T H E   P L U S F O R M   H A N D I C A P P E R                ║",
      "╟──────────────────────────────────────────────────────────────────────────────╢",
      "║                               Corvane Software                               ║",
      "╚══════════════════════════════════════════════════════════════════════════════╝",
      "",
      "                          THE MAIN HANDICAPPER MENU",
      "                  Use ARROWS to Select. Hit ENTER to Choose",
      "",
      "                        1  Handicap a Race",
      "                        2  Set Monitor Type",
      "                        3  Registration Form",
      "                        4  The Plusform Handicapper",
      "                        5  The TAILOR Handicapper",
      "                        6  Quit the Program",
      "",
      "                              Current Race: None",
      "                             Number of Horses: 0",
      "",
      "╔══════════════════════════════════════════════════════════════════════════════╗",
      "║      ↑ ↓ move the bar      Enter choose      1 2 3 ... choose by number      ║",
      "╟──────────────────────────────────────────────────────────────────────────────╢",
      "║     Rates every horse of a race from its last race and ranks the field.      ║",
      "╚══════════════════════════════════════════════════════════════════════════════╝",
      "",
  };
  for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
    std::string shown = host.screen.rowText(row);
    // On an all-blank row, find_last_not_of returns npos, and npos + 1 wraps to 0, so the row
    // becomes empty.
    shown.erase(shown.find_last_not_of(' ') + 1);
    EXPECT_EQ(shown, expected[static_cast<std::size_t>(row - 1)]) << "row " << row;
  }
  EXPECT_TRUE(attributeRunAt(host.screen, 10, 24, 29, MONO_HIGHLIGHT)) << "item 1 highlighted";
  EXPECT_TRUE(attributeRunAt(host.screen, 11, 24, 29, MONO_NORMAL));
  EXPECT_TRUE(attributeRunAt(host.screen, 7, 27, 25, MONO_NORMAL)) << "the title";
  EXPECT_EQ(host.screen.border(), 0);
  EXPECT_FALSE(host.screen.cursor().visible);
}

// Each case reloads the items and redraws the screen, so it starts from item 1. When runMenu has
// not returned, the highlighted line must equal menuChoice. Arrows and upper-case H and P move the
// bar with wrap-around, digits 1 to 6 choose at once, and other keys beep. An extended key moves
// the bar without choosing: 52 goes to item 4 and 49 to item 1, while 55 would be item 7, beyond
// the six items, so it beeps.
TEST_F(Menus, KeysMoveTheHighlightOrChoose) {
  struct Case {
    const char* what;
    std::vector<platform::Key> keys;
    bool chosen;  // runMenu returned
    int choice;   // menuChoice afterwards
    int beeps;
  };
  const platform::Key ext52 = platform::extendedKey(52);
  const Case cases[] = {
      {"Enter without moving", {platform::keys::ENTER_KEY}, true, 1, 0},
      {"Up on item 1 wraps", {platform::keys::UP}, false, 6, 0},
      {"Down on item 6 wraps", {platform::keys::UP, platform::keys::DOWN}, false, 1, 0},
      {"H moves up", {platform::charKey('H')}, false, 6, 0},
      {"P moves down", {platform::charKey('P'), platform::charKey('P')}, false, 3, 0},
      {"Down then Enter", {platform::keys::DOWN, platform::keys::ENTER_KEY}, true, 2, 0},
      {"digit 4 chooses at once", {platform::charKey('4')}, true, 4, 0},
      {"digit 6 chooses at once", {platform::keys::DOWN, platform::charKey('6')}, true, 6, 0},
      {"7 rings the bell", {platform::charKey('7')}, false, 1, 1},
      {"0 rings the bell", {platform::charKey('0')}, false, 1, 1},
      {"Esc rings the bell", {platform::keys::ESC_KEY}, false, 1, 1},
      {"lower-case h rings the bell", {platform::charKey('h')}, false, 1, 1},
      {"F1 rings the bell", {platform::keys::F(1)}, false, 1, 1},
      {"scan code 52 moves without choosing", {ext52}, false, 4, 0},
      {"scan code 49 on item 1 changes nothing", {platform::extendedKey(49)}, false, 1, 0},
      {"scan code 55 is beyond the items", {platform::extendedKey(55)}, false, 1, 1},
      {"moving by scan code, then Enter", {ext52, platform::keys::ENTER_KEY}, true, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mainMenuItems();
    handicap::showStatusScreen(h);
    host.sound.beeps = 0;
    for (const platform::Key key : c.keys) {
      host.keyboard.scriptKey(key);
    }
    EXPECT_EQ(!runMenuStillWaiting(), c.chosen);
    EXPECT_EQ(program.menu.menuChoice, c.choice);
    EXPECT_EQ(host.sound.beeps, c.beeps);
    if (!c.chosen) {
      EXPECT_EQ(highlightedItem(), c.choice);
    }
  }
}

// seen[size - 2] is the capture taken as '9' was read, and seen.back() the one taken as Enter was
// read. Equal cells show that the refused digit drew nothing, and the move to item 2 still stands.
TEST_F(Menus, ARefusedKeyChangesNothingOnTheScreen) {
  mainMenuItems();
  handicap::showStatusScreen(h);
  press({platform::keys::DOWN, platform::charKey('9'), platform::keys::ENTER_KEY});
  handicap::runMenu(program.menu, host.platform, h.display);
  ASSERT_GE(seen.size(), 3U);
  EXPECT_TRUE(sameCells(allCells(seen[seen.size() - 2]), seen.back()))
      << "the screen before and after 9";
  EXPECT_EQ(program.menu.menuChoice, 2);
}

// '4' and '5' are already waiting when runMenu starts. They are thrown away, so the scripted Enter
// chooses item 1.
TEST_F(Menus, KeysTypedBeforeTheMenuIsUpAreDiscarded) {
  mainMenuItems();
  handicap::showStatusScreen(h);
  host.keyboard.typeAhead({platform::charKey('4'), platform::charKey('5')});
  press({platform::keys::ENTER_KEY});
  handicap::runMenu(program.menu, host.platform, h.display);
  EXPECT_EQ(program.menu.menuChoice, 1);

  // At most 16 are taken: the 17th is a key of its own.
  host.keyboard.typeAhead({platform::charKey('x'), platform::charKey('x'), platform::charKey('x'),
                           platform::charKey('x'), platform::charKey('x'), platform::charKey('x'),
                           platform::charKey('x'), platform::charKey('x'), platform::charKey('x'),
                           platform::charKey('x'), platform::charKey('x'), platform::charKey('x'),
                           platform::charKey('x'), platform::charKey('x'), platform::charKey('x'),
                           platform::charKey('x'), platform::charKey('3')});
  handicap::runMenu(program.menu, host.platform, h.display);
  EXPECT_EQ(program.menu.menuChoice, 3);
}

// Each status line starts at column (80 - length) / 2 with integer division: "Current Race: None"
// is 18 characters and starts at 31, the 33-character race label starts at 23, and the
// 19-character horse line starts at 30.
TEST_F(Menus, StatusLinesShowTheRaceLabelAndHorseCount) {
  handicap::showStatusScreen(h);
  EXPECT_TRUE(rowTextAt(host.screen, 17, 31, "Current Race: None"));
  EXPECT_TRUE(rowTextAt(host.screen, 18, 30, "Number of Horses: 0"));

  threeHorses();
  handicap::showStatusScreen(h);
  EXPECT_EQ(handicap::raceStatusLine(h.race.header), "Current Race: 01/15/91 5 SARATOGA");
  EXPECT_TRUE(rowTextAt(host.screen, 17, 23, "Current Race: 01/15/91 5 SARATOGA"));
  EXPECT_TRUE(rowTextAt(host.screen, 18, 30, "Number of Horses: 3"));
  EXPECT_TRUE(attributeRunAt(host.screen, 18, 30, 19, MONO_NORMAL));

  // Setting the count directly shows that a two-digit count is written without padding.
  h.race.header.horseCount = 16;
  EXPECT_EQ(handicap::horsesStatusLine(h.race.header), "Number of Horses: 16");
}

// Item 1 leads to the handicapping menu. Item 5 shows an information screen, takes the space key,
// and returns to the main menu.
TEST_F(Menus, MainMenuItemsLeadOn) {
  const struct {
    char key;
    handicap::Dialogue next;
  } cases[] = {{'1', handicap::Dialogue::HandicappingMenu}, {'5', handicap::Dialogue::MainMenu}};
  for (const auto& c : cases) {
    press({platform::charKey(c.key), platform::charKey(' ')});
    EXPECT_EQ(handicap::mainMenu(program), c.next) << c.key;
  }
}
