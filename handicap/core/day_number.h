#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "handicap/core/constant_tables.h"

namespace handicap {

// Days counted from 1 January 1980 (day 1); a year 00..99 is one of the twentieth
// century, 00 counting as a leap year. Takes MMDDYY; a year of 1900 or more may also
// stand from character 5 on. Blanks read as 0. A month outside 0..13 adds no days
// before it; a result beyond the 16-bit range is held at its limit.
std::int16_t dayNumber(const DaysBeforeMonth& daysBeforeMonth, std::string_view mmddyy);

// The six characters MMDDYY of a "MM/DD/YY" text: its characters 1-2, 4-5 and 7-8,
// blanks where the text is too short to have them.
std::string mmddyyOf(std::string_view date);

// The date key YYMMDD of a "MM/DD/YY" date: its characters 7-8, 1-2 and 4-5. A blank
// date gives six blanks.
std::string raceDateKey(std::string_view raceDate);

// The date of a race, this one or a horse's last, counts as given only when it lies
// after 1 October 1987 (the key compared as text); the blank date never does.
bool raceDateGiven(std::string_view raceDate);

}  // namespace handicap
