/*
 * Draws a numbered menu centred on the screen and reads keys until an item is chosen. runMenu sets
 * the colours, title and hint, drops keys typed ahead and draws every line in normal colours. It
 * then loops: it highlights menuChoice, waits until a key changes or chooses it, and redraws the
 * old line in normal colours. menuColumn and menuLine share the width longestItem + 5, so all
 * lines line up.
 */
#include "handicap/shell/run_menu.h"

#include <algorithm>

#include "common/text_rules.h"
#include "platform/screen_routines.h"

namespace handicap {

namespace {

constexpr int FIRST_ITEM_ROW = MENU_TITLE_ROW + 3;
constexpr int MENU_CENTRE_COLUMN = 20 + 18;
constexpr int TYPE_AHEAD_LIMIT = 16;
// Even when every item is short, the lines are at least 7 cells wide.
constexpr int MIN_ITEM_WIDTH = 2;

int longestItem(const MenuState& menu) {
  int longest = MIN_ITEM_WIDTH;
  for (int i = 1; i <= menu.menuItemCount; ++i) {
    longest = std::max(longest, static_cast<int>(menu.menuItems[i].size()));
  }
  return longest;
}

struct MenuColours {
  int fore;
  int back;
};

void drawLine(platform::TextScreen& screen, const MenuState& menu, int item, int column,
              MenuColours colours) {
  screen.setColours(colours.fore, colours.back);
  screen.moveCursor(FIRST_ITEM_ROW + item - 1, column);
  screen.writeText(menuLine(item, menu.menuItems[item], longestItem(menu)));
}

// Keys the player typed before the menu was up would otherwise choose blindly.
void discardTypeAhead(platform::Keyboard& keyboard) {
  for (int i = 0; i < TYPE_AHEAD_LIMIT && keyboard.poll(); ++i) {
  }
}

}  // namespace

// For a longest item of 10 the line is 15 cells: 38 - 7.5 = 30.5, which rounds to the even 30.
int menuColumn(int longestItem) {
  return static_cast<int>(common::roundHalfEven(MENU_CENTRE_COLUMN - (longestItem + 5) / 2.0));
}

std::string menuLine(int number, std::string_view text, int longestItem) {
  // Number 3, text "Quit" and longest 10 give " 3  Quit" padded to 15 characters.
  std::string line = number < 10 ? " " : "";
  line += std::to_string(number);
  line += "  ";
  line += text;
  line.resize(static_cast<std::size_t>(longestItem) + 5, ' ');
  return line;
}

void runMenu(MenuState& menu, platform::Platform& platform,
             const platform::DisplaySettings& display) {
  platform::TextScreen& screen = platform.screen;
  const int n = menu.menuItemCount;
  const MenuColours normal{display.screenFore, display.screenBack};
  const MenuColours highlight{display.screenBack, display.screenFore};

  screen.setColours(normal.fore, normal.back);
  screen.setBorder(display.screenBorder);
  platform::centreText(screen, MENU_TITLE_ROW, menu.menuTitle);
  platform::centreText(screen, MENU_HINT_ROW, menu.menuHint);
  discardTypeAhead(platform.keyboard);

  // Every call starts on item 1, whatever was chosen last time.
  menu.menuChoice = 1;
  const int column = menuColumn(longestItem(menu));
  for (int i = 1; i <= n; ++i) {
    drawLine(screen, menu, i, column, normal);
  }

  for (;;) {
    drawLine(screen, menu, menu.menuChoice, column, highlight);
    // drawLine leaves the highlight colours set, so the normal ones are restored for the rest of
    // the screen.
    screen.setColours(normal.fore, normal.back);
    const int oldChoice = menu.menuChoice;
    while (menu.menuChoice == oldChoice) {
      const platform::Key key = platform.keyboard.read();
      const int code = key.lastCharacter();
      if (code == platform::keys::SCAN_UP) {
        menu.menuChoice = menu.menuChoice - 1 < 1 ? n : menu.menuChoice - 1;
      } else if (code == platform::keys::SCAN_DOWN) {
        menu.menuChoice = menu.menuChoice + 1 > n ? 1 : menu.menuChoice + 1;
      } else if (!key.extended() && code >= '1' && code <= '0' + n) {
        menu.menuChoice = code - '0';
        return;
      } else if (code == platform::keys::ENTER) {
        return;
      } else if (code - '0' >= 1 && code - '0' <= n) {
        // An extended key whose scan code reads as a digit moves without choosing.
        menu.menuChoice = code - '0';
      } else {
        platform.sound.beep();
      }
    }
    drawLine(screen, menu, oldChoice, column, normal);
  }
}

}  // namespace handicap
