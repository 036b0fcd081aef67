#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "handicap/core/numbered_table.h"

namespace handicap {

// The odds lines handed out by rank: rungs 1..20, each 4 characters wide.
using OddsLadder = NumberedTable<std::string, 20>;

// Days of a common year before the first of month 1..12, and at 13 the length of the
// year; entry 0 holds 0 so that a blank month adds nothing.
using DaysBeforeMonth = std::array<std::int16_t, 14>;

struct ConstantTables {
  DaysBeforeMonth daysBeforeMonth{};
  OddsLadder oddsLadder;
};

// Reads the program's data table in its order: the 13 day counts into entries 1..13,
// then the 9 odds texts into rungs 1..9; rungs 10..20 become "10-1".
void loadConstantTables(ConstantTables& tables);

}  // namespace handicap
