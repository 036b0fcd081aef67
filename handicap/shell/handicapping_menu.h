#pragma once

#include <string_view>

#include "handicap/shell/dialogue.h"
#include "handicap/shell/handicap_program.h"

namespace handicap {

inline constexpr std::string_view HANDICAPPING_MENU_TITLE = "HANDICAPPING MENU";
inline constexpr std::string_view NO_RACE_MESSAGE = "You Must Start a Race First. Hit Any Key.";
inline constexpr std::string_view LIST_FULL_MESSAGE = "The List Is Full: 16 Horses. Hit Any Key.";

// The menu of one race: start a new race, add a horse, the rankings, or back to the
// main menu. "Add a Horse" is refused, with a message box and a key, while the list is
// empty or already holds 16 horses.
Dialogue handicappingMenu(HandicapProgram& program);

}  // namespace handicap
