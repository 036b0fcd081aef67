/*
 * Checks the conversion of six-digit month-day-year text into a signed day count where 1 January
 * 1980 is day 1. It also checks the helper that pulls those digits out of a slashed date, and the
 * pair that turns a race date into a key and decides whether it counts. Every day count goes
 * through the fixture, so it always uses the month table that startedRace loads.
 */
#include "handicap/core/day_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "race_fixture.h"

namespace {

class DayNumberTest : public testing::Test {
 protected:
  // Uses the month table filled by startedRace, so every call sees the same month offsets.
  int day(const std::string& mmddyy) const {
    return handicap::dayNumber(race.tables.daysBeforeMonth, mmddyy);
  }
  handicap::Race race = startedRace();
};

// Two-digit years are read as 19yy and four-digit years are accepted too: 01011987 and 010187 both
// give 2558. February 1984 has a leap day, since 022984 is 1521 and 030184 is 1522.
TEST_F(DayNumberTest, CountsFromTheFirstOfJanuary1980) {
  const struct {
    std::string mmddyy;
    int expected;
  } cases[] = {
      {"010180", 1},      {"123180", 366},   {"010181", 367},   {"010184", 1462},
      {"030184", 1522},   {"022984", 1521},  {"010179", -364},  {"123179", 0},
      {"010176", -1460},  {"010177", -1094}, {"010175", -1825}, {"030100", -29159},
      {"01011987", 2558}, {"010187", 2558},  {"123199", 7305},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(day(c.mmddyy), c.expected) << c.mmddyy;
  }
}

TEST_F(DayNumberTest, DifferencesAreDaysBetweenDates) {
  EXPECT_EQ(day("040184") - day("031584"), 17);
  EXPECT_EQ(day("030184") - day("022884"), 2);
  EXPECT_EQ(day("030183") - day("022883"), 1);
  // Every fourth year counts as leap here, 1900 included: 99 years of 365 days plus 25 leap days
  // make 36160.
  EXPECT_EQ(day("010199") - day("010100"), 36160);
}

TEST_F(DayNumberTest, BlankOrMalformedDatesReadTheirDigitsAsZero) {
  // A blank date is 0 January 1900.
  EXPECT_EQ(day("      "), -29220);
  EXPECT_EQ(day(""), -29220);
  // A slashed blank date reduces to six spaces first, so it lands on the same value as the plain
  // blank.
  EXPECT_EQ(day(handicap::mmddyyOf("  /  /  ")), -29220);
  // Months beyond the table add no days rather than reading outside it.
  EXPECT_EQ(day("990190"), day("000190"));
  EXPECT_EQ(day("-10190"), day("000190"));
  // A year far out of range is held at the 16-bit limit instead of wrapping.
  EXPECT_EQ(day("01019999999"), std::numeric_limits<std::int16_t>::max());
}

TEST(MmddyyOf, TakesMonthDayAndYearOfTheSlashedDate) {
  EXPECT_EQ(handicap::mmddyyOf("03/15/91"), "031591");
  EXPECT_EQ(handicap::mmddyyOf("  /  /  "), "      ");
  EXPECT_EQ(handicap::mmddyyOf("  /  /"), "      ");
  EXPECT_EQ(handicap::mmddyyOf("12/31"), "1231  ");
  EXPECT_EQ(handicap::mmddyyOf(""), "      ");
}

// raceDateKey reorders the slashed date as year, month, day. Only dates later than 10/01/87 are
// given, so that day itself and a blank date are not.
TEST(RaceDate, OnlyDatesAfterTheFirstOfOctober1987Count) {
  const struct {
    const char* date;
    const char* key;
    bool given;
  } cases[] = {
      {"01/01/91", "910101", true},  {"10/02/87", "871002", true},  {"12/31/99", "991231", true},
      {"10/01/87", "871001", false}, {"01/01/87", "870101", false}, {"  /  /  ", "      ", false},
      {"", "      ", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(handicap::raceDateKey(c.date), c.key) << c.date;
    EXPECT_EQ(handicap::raceDateGiven(c.date), c.given) << c.date;
  }
}

}  // namespace
