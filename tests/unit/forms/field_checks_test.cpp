/*
 * Tests the form field checks. checkTypedChar stores a typed key, possibly with its case changed,
 * or refuses it with a message; fieldTextProblem judges a whole field's text against its type and
 * bounds. The file also tests showFieldMessage, which puts a message on row 25, and boundText.
 * Each field is given as a text row read by parseFieldRow, and the cases show its third value is
 * the width, followed by the type letter, the picture, and the lower and upper bounds.
 */
#include "forms/field_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/form_engine.h"
#include "unit/forms/form_harness.h"

namespace {

using forms::form_harness::FormHarness;

// cellPos counts from 1 within the field, and text is the field's content before the key.
struct KeyCase {
  const char* row;
  const char* text;
  int cellPos;
  char typed;
  char stored;               // 0 when refused
  const char* message = "";  // when refused
};

// gtest uses this to name a failing parameter readably instead of dumping raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.row << " cell " << c.cellPos << " '" << c.typed << "'";
}

class TypedChar : public testing::TestWithParam<KeyCase> {};

TEST_P(TypedChar, IsStoredOrRefusedByTheFieldsRule) {
  const KeyCase& c = GetParam();
  const forms::TypedCharCheck check =
      forms::checkTypedChar(forms::parseFieldRow(c.row), c.text, c.cellPos, c.typed);
  const std::string where =
      std::string(c.row) + " cell " + std::to_string(c.cellPos) + " '" + c.typed + "'";
  if (c.stored != 0) {
    // The check is a variant: a char when stored, a message when refused. Asserting the
    // alternative first keeps std::get from throwing on the wrong one.
    ASSERT_TRUE(std::holds_alternative<char>(check)) << where;
    EXPECT_EQ(std::get<char>(check), c.stored) << where;
  } else {
    ASSERT_TRUE(std::holds_alternative<std::string_view>(check)) << where;
    EXPECT_EQ(std::get<std::string_view>(check), c.message) << where;
  }
}

// Messages are compared exactly, including their leading and trailing blanks.
constexpr const char* NUMERIC = " Only numeric values can be entered here. Please re-enter. ";
constexpr const char* NUMERIC_OR_BLANK =
    " Only numeric values or blanks can be entered here. Please re-enter. ";
constexpr const char* YES_NO = " Only 'Y' or 'N' can be entered here. Please re-enter. ";
constexpr const char* MALE_FEMALE = " Only 'M' or 'F' can be entered here. Please re-enter. ";

// Traced: with picture "ULX", cell 1 upper-cases 'a', cell 2 lower-cases 'A', and cell 3 keeps
// either case. Digit cells "8" refuse a blank, while "9" cells take one. In a numeric field, " 10"
// at cell 3 refuses '-' because a 1 stands to its left, while "1  " at cell 1 takes '+'. A date
// cell with picture 8 still takes a blank.
INSTANTIATE_TEST_SUITE_P(
    Rules, TypedChar,
    testing::Values(
        // Picture cells of a character field.
        KeyCase{R"(1,1,3,"C","ULX",,,0,7,0)", "   ", 1, 'a', 'A'},
        KeyCase{R"(1,1,3,"C","ULX",,,0,7,0)", "   ", 1, '!', '!'},
        KeyCase{R"(1,1,3,"C","ULX",,,0,7,0)", "   ", 2, 'A', 'a'},
        KeyCase{R"(1,1,3,"C","ULX",,,0,7,0)", "   ", 2, 'z', 'z'},
        KeyCase{R"(1,1,3,"C","ULX",,,0,7,0)", "   ", 3, 'q', 'q'},
        KeyCase{R"(1,1,3,"C","ULX",,,0,7,0)", "   ", 3, 'Q', 'Q'},
        KeyCase{R"(1,1,3,"C","8:8",,,0,7,1)", "   ", 3, '7', '7'},
        KeyCase{R"(1,1,3,"C","8:8",,,0,7,1)", "   ", 3, ' ', 0, NUMERIC},
        KeyCase{R"(1,1,2,"C","99",,,0,7,0)", "  ", 2, ' ', ' '},
        KeyCase{R"(1,1,2,"C","99",,,0,7,0)", "  ", 2, 'x', 0, NUMERIC_OR_BLANK},
        // "#" in a character field takes a sign or blank anywhere.
        KeyCase{R"(1,1,3,"C","###",,,0,7,0)", "12 ", 3, '-', '-'},
        KeyCase{R"(1,1,3,"C","###",,,0,7,0)", "12 ", 3, '+', '+'},
        KeyCase{R"(1,1,3,"C","###",,,0,7,0)", "12 ", 3, '.', 0, NUMERIC},
        // In a numeric field only while every cell left of the cursor is blank.
        KeyCase{R"(1,1,3,"N","###",0,9,0,7,0)", "  0", 3, '-', '-'},
        KeyCase{R"(1,1,3,"N","###",0,9,0,7,0)", " 10", 3, '-', 0, NUMERIC},
        KeyCase{R"(1,1,3,"N","###",0,9,0,7,0)", "1  ", 1, '+', '+'},
        KeyCase{R"(1,1,3,"N","###",0,9,0,7,0)", "  0", 2, ' ', ' '},
        KeyCase{R"(1,1,3,"N","###",0,9,0,7,0)", "  0", 3, '9', '9'},
        KeyCase{R"(1,1,3,"N","###",0,9,0,7,0)", "  0", 3, 'a', 0, NUMERIC},
        // The type decides before the picture.
        KeyCase{R"(1,1,8,"D","88/88/88",,,0,7,2)", "  /  /  ", 1, ' ', ' '},
        KeyCase{R"(1,1,8,"D","88/88/88",,,0,7,2)", "  /  /  ", 1, '/', 0, NUMERIC_OR_BLANK},
        KeyCase{R"(1,1,1,"Y","U",,,0,7,0)", " ", 1, 'y', 'Y'},
        KeyCase{R"(1,1,1,"Y","U",,,0,7,0)", " ", 1, 'N', 'N'},
        KeyCase{R"(1,1,1,"Y","U",,,0,7,0)", " ", 1, 'x', 0, YES_NO},
        KeyCase{R"(1,1,1,"M","U",,,0,7,0)", " ", 1, 'f', 'F'},
        KeyCase{R"(1,1,1,"M","U",,,0,7,0)", " ", 1, 'm', 'M'},
        KeyCase{R"(1,1,1,"M","U",,,0,7,0)", " ", 1, 'N', 0, MALE_FEMALE}));

struct TextCase {
  const char* row;
  const char* text;
  const char* problem;  // "" when the text passes
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.row << " '" << c.text << "'";
}

class WholeField : public testing::TestWithParam<TextCase> {};

// fieldTextProblem gives an optional message, and value_or("") makes a passing text compare equal
// to the empty expectation.
TEST_P(WholeField, PassesOrGivesItsMessage) {
  const TextCase& c = GetParam();
  const auto problem = forms::fieldTextProblem(forms::parseFieldRow(c.row), c.text);
  EXPECT_EQ(problem.value_or(""), c.problem) << c.row << " '" << c.text << "'";
}

// The bounds are yymmdd numbers, matching the dates in RANGE: 870101 is 01/01/87.
constexpr const char* RACE_DATE = R"(21,11,8,"D","88/88/88",870101,991231,0,7,2)";
// Blank bounds put no range on the date, so 12/31/50 passes.
constexpr const char* OPEN_DATE = R"(51,16,8,"D","88/88/88",      ,      ,0,7,2)";
constexpr const char* RACE_NUMBER = R"(41,11,2,"N","##",1,99,0,7,0)";
constexpr const char* MONTH = "Invalid MONTH in date entered. Please re-enter.";
constexpr const char* DAY = "Invalid DAY in date entered.  Please re-enter.";
constexpr const char* RANGE = "The date should be between 01/01/87 and 12/31/99";

// Traced: " 0" on RACE_NUMBER is below 1, and the bound reads " 1" after "is ", giving two blanks.
// "12/31/86" reads 861231, below 870101, giving RANGE. "02/31/90" passes, so the day is not
// checked against the month's length. A blank in the month part counts as a bad month.
INSTANTIATE_TEST_SUITE_P(
    Checks, WholeField,
    testing::Values(
        // Numbers: the text's value against both bounds; an empty text reads 0.
        TextCase{RACE_NUMBER, " 0", " The minimum value allowed in this field is  1"},
        TextCase{RACE_NUMBER, "", " The minimum value allowed in this field is  1"},
        TextCase{RACE_NUMBER, " 1", ""}, TextCase{RACE_NUMBER, "99", ""},
        TextCase{R"(1,1,3,"N","###",0,99,0,7,0)", "100",
                 " The maximum value allowed in this field is  99"},
        TextCase{R"(1,1,3,"N","###",-5,200,0,7,0)", " -6",
                 " The minimum value allowed in this field is -5"},
        TextCase{R"(1,1,4,"N","#.##",0.1,2.5,0,7,0)", "0.10", ""},
        TextCase{R"(1,1,4,"N","#.##",0.1,2.5,0,7,0)", "2.51",
                 " The maximum value allowed in this field is  2.5"},
        // Dates: no date passes, then month, day and range in that order.
        TextCase{RACE_DATE, "  /  /  ", ""}, TextCase{OPEN_DATE, "  /  /  ", ""},
        TextCase{RACE_DATE, " 1/01/90", MONTH}, TextCase{RACE_DATE, "00/01/90", MONTH},
        TextCase{RACE_DATE, "13/01/90", MONTH}, TextCase{RACE_DATE, "  /01/90", MONTH},
        TextCase{RACE_DATE, "12/ 1/90", DAY}, TextCase{RACE_DATE, "12/00/90", DAY},
        TextCase{RACE_DATE, "12/32/90", DAY}, TextCase{RACE_DATE, "02/31/90", ""},
        TextCase{RACE_DATE, "12/31/86", RANGE}, TextCase{RACE_DATE, "01/01/87", ""},
        TextCase{RACE_DATE, "12/31/99", ""}, TextCase{OPEN_DATE, "12/31/50", ""},
        TextCase{OPEN_DATE, "13/31/50", MONTH},
        // Bounds the wrong way round reject no date.
        TextCase{R"(1,1,8,"D","88/88/88",991231,870101,0,7,2)", "01/01/50", ""},
        // The other types were checked as they were typed.
        TextCase{R"(1,1,3,"C","UUU",,,0,7,0)", "   ", ""},
        TextCase{R"(1,1,1,"Y","U",,,0,7,0)", " ", ""},
        TextCase{R"(1,1,1,"M","U",,,0,7,0)", " ", ""}));

struct MessageCase {
  std::string message;
  int column;
};

// The expected columns fit (81 - length) / 2 with halves going to the even neighbour. DAY has 46
// characters, giving 17.5, which rounds to 18; RANGE has 48, giving 16.5, which rounds to 16.
TEST(FieldMessage, StandsCentredOnRow25BlackOnLightGreyWithATone) {
  const std::vector<MessageCase> cases = {
      {NUMERIC, 11},
      {YES_NO, 13},
      {MALE_FEMALE, 13},
      {NUMERIC_OR_BLANK, 6},
      {MONTH, 17},
      {DAY, 18},
      {RANGE, 16},
      {" The maximum value allowed in this field is  99", 17},
      {" The maximum value allowed in this field is  200", 16},
      {" The minimum value allowed in this field is  1", 18},
  };
  for (const MessageCase& c : cases) {
    FormHarness harness;
    forms::loadFieldTable(harness.engine, harness.form);
    harness.engine.fieldCount = harness.form.fieldCount;
    // The cursor column set here is where the message must hand the cursor back.
    harness.engine.currentField = 2;
    harness.engine.cursorColumn = 11;
    forms::showFieldMessage(harness.engine, c.message);

    EXPECT_TRUE(harness.engine.messageShown);
    EXPECT_EQ(harness.shown(25, c.column, static_cast<int>(c.message.size())), c.message)
        << c.message;
    // The cell just before the message is checked to be blank, so the message starts exactly at
    // the column.
    EXPECT_EQ(harness.shown(25, c.column - 1, 1), " ") << c.message;
    EXPECT_EQ(harness.host.screen.cell(25, c.column).attribute, 0x70) << c.message;
    ASSERT_EQ(harness.host.sound.tones.size(), 1u);
    EXPECT_EQ(harness.host.sound.tones[0], (platform::RecordedTone{500, 1}));
    // The cursor goes back to its place in the current field.
    EXPECT_EQ(harness.host.screen.cursor().row, 5);
    EXPECT_EQ(harness.host.screen.cursor().column, 11);
    EXPECT_TRUE(harness.host.screen.cursor().visible);
  }
}

TEST(FieldMessage, ThrowsAwayKeysTypedAhead) {
  FormHarness harness;
  forms::loadFieldTable(harness.engine, harness.form);
  // After the message no keys remain, so keys typed ahead of it are dropped rather than read
  // afterwards.
  harness.host.keyboard.typeAhead({platform::charKey('1'), platform::keys::DOWN});
  forms::showFieldMessage(harness.engine, NUMERIC);
  EXPECT_EQ(harness.host.keyboard.keysLeft(), 0u);
}

// boundText supplies the number in the minimum and maximum messages: a blank before non-negatives,
// a minus otherwise, and 2.5f printed without trailing zeros.
TEST(BoundText, HasALeadingBlankUnlessNegative) {
  EXPECT_EQ(forms::boundText(12), " 12");
  EXPECT_EQ(forms::boundText(0), " 0");
  EXPECT_EQ(forms::boundText(-3), "-3");
  EXPECT_EQ(forms::boundText(991231), " 991231");
  EXPECT_EQ(forms::boundText(2.5f), " 2.5");
}

}  // namespace
