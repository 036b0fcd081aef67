/*
 * Fills the month-day table and the odds ladder from one fixed list of data items, read in order
 * with a single cursor. The first 13 items fill day entries 1..13, the next 9 fill rungs 1..9, and
 * the upper rungs repeat the top odds.
 */
#include "handicap/core/constant_tables.h"

#include <string_view>

#include "common/text_rules.h"
#include "handicap/core/whole_number.h"

namespace handicap {

namespace {

// The data items in the order the start-up reads them.
constexpr std::array<std::string_view, 22> TABLE_DATA = {
    "0",   "31",  "59",   "90",   "120",  "151",  "181",  "212",  "243",  "273",  "304",
    "334", "365", " 7-5", " 9-5", " 2-1", " 5-2", " 3-1", " 4-1", " 5-1", " 8-1", "10-1",
};

constexpr int MONTH_ENTRIES = 13;
constexpr int LISTED_RUNGS = 9;

}  // namespace

void loadConstantTables(ConstantTables& tables) {
  // Both loops share one cursor, so the odds begin right after the 13 day counts.
  std::size_t next = 0;
  tables.daysBeforeMonth[0] = 0;
  for (int month = 1; month <= MONTH_ENTRIES; ++month) {
    tables.daysBeforeMonth[month] = wholeNumber16(common::textToNumber(TABLE_DATA[next++]));
  }
  for (int rung = 1; rung <= LISTED_RUNGS; ++rung) {
    tables.oddsLadder[rung] = std::string(TABLE_DATA[next++]);
  }
  // Rungs 10..20 all hold "10-1", so odds that climb past rung 9 stay at that text.
  for (int rung = LISTED_RUNGS + 1; rung <= OddsLadder::size(); ++rung) {
    tables.oddsLadder[rung] = "10-1";
  }
}

}  // namespace handicap
