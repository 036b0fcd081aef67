#pragma once

#include <string_view>

#include "handicap/shell/dialogue.h"
#include "handicap/shell/handicap_program.h"

namespace handicap {

inline constexpr std::string_view MISSING_RACE_DATE_QUESTION =
    " You haven't entered a race date. Do it now? (Y/N) ";
inline constexpr std::string_view INFORMATION_CORRECT_QUESTION =
    "Is This Information Correct? (Y/N)";
inline constexpr std::string_view BEGIN_RACE_QUESTION = "Begin Handicapping This Race? (Y/N)";

// Starts a new race: empties the horse list, runs the race form, insists on a race
// date and asks for confirmation. Leads to the first horse of the race, or to the
// handicapping menu when the player declines to begin.
Dialogue enterRace(HandicapProgram& program);

}  // namespace handicap
