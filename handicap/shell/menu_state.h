#pragma once

#include <string>

#include "handicap/core/numbered_table.h"

namespace handicap {

inline constexpr int MAX_MENU_ITEMS = 9;

// The one numbered menu the main menu and the handicapping menu share. Every visit
// of either menu fills it afresh.
struct MenuState {
  NumberedTable<std::string, MAX_MENU_ITEMS> menuItems;
  int menuItemCount = 0;
  std::string menuTitle;  // centred on row 7
  std::string menuHint;   // centred on row 8; only the main menu sets it
  int menuChoice = 1;     // the highlighted item; the chosen one once runMenu returns
};

}  // namespace handicap
