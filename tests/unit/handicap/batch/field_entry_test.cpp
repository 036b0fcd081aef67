/*
 * Tests enterFieldValue, which takes a parsed field row and a value. It returns the text the form
 * would hold in that field, or a FieldRefusal carrying the form's message. It also tests
 * formMessageText, which tidies such a message. Each row gives, in order, the column, screen row,
 * width, kind letter, mask, minimum and maximum, followed by three more numbers.
 */
#include "handicap/batch/field_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

handicap::FieldEntry enter(std::string_view row, std::string_view value) {
  // The row is parsed with the form's own parser, so these cases use the same field definitions as
  // the forms.
  return handicap::enterFieldValue(forms::parseFieldRow(row), value);
}

handicap::FieldEntry text(std::string_view shown) {
  return std::string(shown);
}

handicap::FieldEntry refused(std::string_view message) {
  return handicap::FieldRefusal{std::string(message)};
}

constexpr std::string_view NAME = R"(50,2,29,"C","UUUUUUUUUUUUUUUUUUUUUUUUUUUUU",,,0,7,0)";
constexpr std::string_view HALF_MILE = R"(24,6,4,"C","88:8",,,0,7,1)";
constexpr std::string_view FINAL_TIME = R"(38,6,6,"C","8:88:8",,,0,7,2)";
constexpr std::string_view WEIGHT = R"(31,10,3,"N","###",90,150,0,7,0)";
constexpr std::string_view DISTANCE = R"(26,4,2,"N","##",1,12,0,7,0)";
constexpr std::string_view YES_NO = R"(27,8,1,"Y","U",,,0,7,0)";
// LAST_RACE has blank bounds, so its date has no range check. The bounds 870101 and 991231 give
// RACE_DATE the range 01/01/87..12/31/99.
constexpr std::string_view LAST_RACE = R"(51,16,8,"D","88/88/88",      ,      ,0,7,2)";
constexpr std::string_view RACE_DATE = R"(21,11,8,"D","88/88/88",870101,991231,0,7,2)";
constexpr std::string_view MALE_FEMALE = R"(10,10,1,"M","U",,,0,7,0)";

TEST(EnterFieldValue, GivesTheTextTheFormWouldHold) {
  // For example, " Gale, Jr." is 10 characters: it is upper-cased and padded with 19 blanks to
  // NAME's 29 cells, and "95" in the 3-cell weight becomes " 95".
  const struct {
    std::string_view row;
    std::string_view value;
    handicap::FieldEntry entry;
  } cases[] = {
      // Letters into "U" cells become capitals; the rest of the field is blank.
      {NAME, " Gale, Jr.", text(" GALE, JR." + std::string(19, ' '))},
      {NAME, "", text(std::string(29, ' '))},
      {HALF_MILE, "45:3", text("45:3")},
      {FINAL_TIME, "1:10:2", text("1:10:2")},
      // Numbers stand right-aligned, as calculator entry leaves them.
      {WEIGHT, "117", text("117")},
      {WEIGHT, "95", text(" 95")},
      {WEIGHT, "+95", text("+95")},
      {DISTANCE, "4", text(" 4")},
      {YES_NO, "y", text("Y")},
      {MALE_FEMALE, "f", text("F")},
      {LAST_RACE, "01/15/90", text("01/15/90")},
      // No date typed: the literals are filled in, and the form takes it.
      {LAST_RACE, "", text("  /  /  ")},
      {RACE_DATE, "12/31/99", text("12/31/99")},
  };
  for (const auto& c : cases) {
    // A failing case prints its row and value.
    EXPECT_EQ(enter(c.row, c.value), c.entry) << c.row << " <- " << c.value;
  }
}

TEST(EnterFieldValue, RefusesWhatTheFormRefusesInItsOwnWords) {
  // "+95" is accepted, but "-95" passes the character check and is refused on the minimum of 90.
  // An empty weight is refused on the same minimum. "45:30" is 5 characters for a 4-cell field.
  // The two bytes of the UTF-8 accented letter lie outside 32..126.
  const struct {
    std::string_view row;
    std::string_view value;
    std::string_view message;
  } cases[] = {
      // The bounds of the field table, the messages without their centring blanks.
      {WEIGHT, "151", "The maximum value allowed in this field is 150"},
      {WEIGHT, "89", "The minimum value allowed in this field is 90"},
      {WEIGHT, "", "The minimum value allowed in this field is 90"},
      {WEIGHT, "-95", "The minimum value allowed in this field is 90"},
      {DISTANCE, "13", "The maximum value allowed in this field is 12"},
      // Each character as the form checks it in its cell.
      {WEIGHT, "1.5", "Only numeric values can be entered here. Please re-enter."},
      {WEIGHT, "1 5", "Only numeric values can be entered here. Please re-enter."},
      {WEIGHT, "9-5", "Only numeric values can be entered here. Please re-enter."},
      {HALF_MILE, "4a:3", "Only numeric values can be entered here. Please re-enter."},
      {HALF_MILE, "45:", "Only numeric values can be entered here. Please re-enter."},
      {YES_NO, "x", "Only 'Y' or 'N' can be entered here. Please re-enter."},
      {YES_NO, "", "Only 'Y' or 'N' can be entered here. Please re-enter."},
      {MALE_FEMALE, "N", "Only 'M' or 'F' can be entered here. Please re-enter."},
      {LAST_RACE, "0a/15/90",
       "Only numeric values or blanks can be entered here. Please re-enter."},
      // The date checks, then the range of a date with bounds.
      {LAST_RACE, "13/15/90", "Invalid MONTH in date entered. Please re-enter."},
      {LAST_RACE, "12/32/90", "Invalid DAY in date entered. Please re-enter."},
      {RACE_DATE, "12/31/86", "The date should be between 01/01/87 and 12/31/99"},
      // What no key of the form could type.
      {HALF_MILE, "45.3", "Character 3 of this field must be ':'"},
      {LAST_RACE, "01-15-90", "Character 3 of this field must be '/'"},
      {HALF_MILE, "45:30", "No more than 4 characters fit in this field"},
      {NAME, "Caf\xC3\xA9", "Only characters 32 to 126 of ASCII can be typed into the form"},
      {NAME, "tab\there", "Only characters 32 to 126 of ASCII can be typed into the form"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(enter(c.row, c.value), refused(c.message)) << c.row << " <- " << c.value;
  }
}

TEST(FormMessageText, DropsTheCentringBlanksAndDoubleBlanks) {
  // The leading blank is removed and the double blank before "150" becomes one.
  EXPECT_EQ(handicap::formMessageText(" The maximum value allowed in this field is  150"),
            "The maximum value allowed in this field is 150");
  EXPECT_EQ(handicap::formMessageText("Invalid DAY in date entered.  Please re-enter."),
            "Invalid DAY in date entered. Please re-enter.");
  // A message of blanks alone gives an empty text.
  EXPECT_EQ(handicap::formMessageText("   "), "");
}

}  // namespace
