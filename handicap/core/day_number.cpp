#include "handicap/core/day_number.h"

#include <algorithm>

#include "common/text_rules.h"
#include "handicap/core/whole_number.h"

namespace handicap {

namespace {

constexpr std::string_view EARLIEST_DATE_KEY = "871001";

// Characters from position `first` (1-based), as many as there are, at most `count`.
std::string_view characters(std::string_view text, std::size_t first, std::size_t count) {
  if (first > text.size()) {
    return {};
  }
  return text.substr(first - 1, count);
}

// Readings far outside any date are held so that the sums below stay exact.
long dateValue(std::string_view text) {
  constexpr double LIMIT = 1e6;
  return common::roundHalfEven(std::clamp(common::textToNumber(text), -LIMIT, LIMIT));
}

}  // namespace

std::int16_t dayNumber(const DaysBeforeMonth& daysBeforeMonth, std::string_view mmddyy) {
  long year = dateValue(characters(mmddyy, 5, std::string_view::npos));
  if (year >= 1900) {
    year -= 1900;
  }
  const long month = dateValue(characters(mmddyy, 1, 2));
  const long day = dateValue(characters(mmddyy, 3, 2));

  long n = (year - 80) * 365;
  n += year >= 80 ? (year - 77) / 4 : (year - 80) / 4;
  const bool monthInTable = month >= 0 && month < static_cast<long>(daysBeforeMonth.size());
  n += (monthInTable ? daysBeforeMonth[static_cast<std::size_t>(month)] : 0) + day;
  if (year % 4 == 0 && month > 2) {
    ++n;
  }
  return saturate16(n);
}

std::string mmddyyOf(std::string_view date) {
  std::string digits;
  // A short text leaves blanks, so month, day and year keep their places.
  for (const std::size_t first : {1, 4, 7}) {
    const auto part = characters(date, first, 2);
    digits += part;
    digits.append(2 - part.size(), ' ');
  }
  return digits;
}

std::string raceDateKey(std::string_view raceDate) {
  const std::string mmddyy = mmddyyOf(raceDate);
  return mmddyy.substr(4, 2) + mmddyy.substr(0, 4);
}

bool raceDateGiven(std::string_view raceDate) {
  return raceDateKey(raceDate) > EARLIEST_DATE_KEY;
}

}  // namespace handicap
