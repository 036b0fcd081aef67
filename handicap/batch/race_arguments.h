#pragma once

#include <string>
#include <variant>

#include "handicap/core/race.h"
#include "handicap/shell/handicap_command.h"

namespace handicap {

// The race of a ranking: the race form's defaults, with the date, and the track and
// race number when given, typed into their fields of the race form and checked as
// the form checks them. A refused argument gives the line naming it instead, such as
// "--date 13/01/91: Invalid MONTH in date entered. Please re-enter.".
std::variant<RaceHeader, std::string> raceHeaderFor(const RankRequest& request);

}  // namespace handicap
