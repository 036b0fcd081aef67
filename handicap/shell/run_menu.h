#pragma once

#include <string>
#include <string_view>

#include "handicap/shell/menu_state.h"
#include "platform/display_settings.h"
#include "platform/platform.h"

namespace handicap {

// The numbered menu: its title and hint on rows 7 and 8, item i on row 10 + i - 1, the
// highlighted item in the inverse of the screen colours.

inline constexpr int MENU_TITLE_ROW = 7;
inline constexpr int MENU_HINT_ROW = 8;

// The column all lines of a menu start at, for the length of its longest item: the
// lines are centred on column 38, a half going to the even column.
int menuColumn(int longestItem);

// One menu line: the number right-aligned in 2 columns, two blanks, the text padded to
// longestItem + 1 characters.
std::string menuLine(int number, std::string_view text, int longestItem);

// Draws the menu over the background already on the screen and lets the player choose:
// Up/Down (or H/P) move the highlight with wrap-around, Enter chooses it, a digit 1..n
// chooses that item at once, an extended key whose scan code is 49..48+n moves the
// highlight there. Any other key rings the bell. Returns with menuChoice 1..n.
void runMenu(MenuState& menu, platform::Platform& platform,
             const platform::DisplaySettings& display);

}  // namespace handicap
