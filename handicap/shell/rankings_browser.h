#pragma once

#include <string>
#include <string_view>

#include "handicap/shell/dialogue.h"
#include "handicap/shell/handicap_program.h"

namespace handicap {

inline constexpr int BROWSER_TITLE_ROW = 2;
inline constexpr int BROWSER_HELP_ROW = 23;
inline constexpr std::string_view BROWSER_MOVE_HELP =
    "Use Cursor, PgUP, PgDn, Home and End to Move Highlight.";
inline constexpr std::string_view BROWSER_CHOOSE_HELP =
    "Hit ENTER to Select Horse. Hit ESC for Handicapping Menu.";

// The ranked horses in a scrolling list; a chosen horse opens a small menu to view and
// update it, delete it or go back. Leads to the handicapping menu, to the update of the
// chosen horse (selectedSlot), or to itself after a deletion or Esc in the small menu.
Dialogue rankingsBrowser(HandicapProgram& program);

}  // namespace handicap
