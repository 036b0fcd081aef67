/*
 * Drives the form editor end to end through FormHarness. Scripted keys are read by run(), which
 * draws the background and fills the fields from the record. Most tests reach a field with
 * scriptDownTo, then type or press keys. Afterwards they check the field text, the screen cells,
 * the cursor cell, row 25's message, beeps and the hook log. A run ends when the script runs out
 * (run returns false), or when an exit key's checking pass succeeds or an exit condition is met
 * (run returns true). checkpoint callbacks check state partway through the script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/field_checks.h"
#include "forms/form_engine.h"
#include "platform/screen_routines.h"
#include "unit/forms/form_harness.h"

namespace {

using namespace forms::form_harness;

// An empty message line is the full 80-column row of blanks.
const std::string BLANK_ROW(80, ' ');

TEST(FormEditor, ShowsTheFormAndWaitsOnTheFirstCell) {
  FormHarness harness;
  EXPECT_FALSE(harness.run());

  EXPECT_EQ(harness.backgrounds, std::vector<std::string>{"TESTBG"});
  EXPECT_TRUE(harness.host.screen.displayEnabled());
  EXPECT_EQ(harness.shownField(LETTERS), "      ");
  EXPECT_EQ(harness.shownField(TWO_DIGITS), " 5");
  EXPECT_EQ(harness.shownField(THREE_DIGITS), "  0");
  EXPECT_EQ(harness.shownField(DECIMALS), "  0.00");
  EXPECT_EQ(harness.shownField(DATE), "  /  /  ");
  EXPECT_EQ(harness.shownField(FINAL_TIME), " :  : ");
  EXPECT_EQ(harness.shownField(CARD), "    -    -    -    ");
  // This cell shows the field attribute 0x70 that the fields are drawn with.
  EXPECT_EQ(harness.host.screen.cell(5, 11).attribute, 0x70);
  EXPECT_EQ(harness.messageLine(), BLANK_ROW);

  const platform::CursorState& cursor = harness.host.screen.cursor();
  EXPECT_EQ(cursor.row, 3);
  EXPECT_EQ(cursor.column, 10);
  EXPECT_TRUE(cursor.visible);
  EXPECT_EQ(cursor.shapeStart, 0);
  EXPECT_EQ(cursor.shapeEnd, 13);
  // The three setup hooks run once each, in this order, before the first key is read.
  EXPECT_EQ(harness.log,
            (std::vector<std::string>{"loadDefaults", "recordToFields", "afterFieldsShown"}));
}

// One typing case: the text typed into a field, the text that must result, and where the cursor
// must end.
struct TypingCase {
  int field;
  const char* typed;
  const char* text;  // the field's text afterwards
  int endField;      // the current field afterwards
  int endCell;       // and the cell under the cursor
};

void PrintTo(const TypingCase& c, std::ostream* os) {
  *os << "field " << c.field << " '" << c.typed << "'";
}

class Typing : public testing::TestWithParam<TypingCase> {};

// Every character here is accepted, so the message line must stay blank throughout.
TEST_P(Typing, StoresEachCharacterAsTheFieldTakesIt) {
  const TypingCase& c = GetParam();
  FormHarness harness;
  harness.scriptDownTo(c.field);
  harness.host.keyboard.scriptText(c.typed);
  EXPECT_FALSE(harness.run());

  EXPECT_EQ(harness.text(c.field), c.text) << c.typed;
  EXPECT_EQ(harness.shownField(c.field), c.text) << c.typed;
  EXPECT_EQ(harness.engine.currentField, c.endField) << c.typed;
  EXPECT_EQ(harness.cursorCell(), c.endCell) << c.typed;
  EXPECT_EQ(harness.messageLine(), BLANK_ROW) << c.typed;
}

// LETTERS uses "UUULLX": cells 1 to 3 are forced upper case and cells 4 to 5 lower case, so "abCD"
// gives "ABCd". The sixth character fills the field, and the cursor moves to TWO_DIGITS' start
// cell, cell 2.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, Typing,
    testing::Values(
        // Letters change case by cell; a full field moves on by itself.
        TypingCase{LETTERS, "abCD", "ABCd  ", LETTERS, 5},
        TypingCase{LETTERS, "abCDe!", "ABCde!", TWO_DIGITS, 2},
        // Literal cells are skipped.
        TypingCase{DATE, "1231", "12/31/  ", DATE, 7},
        TypingCase{DATE, "123190", "12/31/90", YES_NO, 1},
        TypingCase{FINAL_TIME, "148", "1:48: ", FINAL_TIME, 6},
        TypingCase{FINAL_TIME, "1482", "1:48:2", HALF_TIME, 1},
        TypingCase{HALF_TIME, "48", "48: ", HALF_TIME, 4},
        TypingCase{HALF_TIME, "482", "48:2", CARD, 1},
        TypingCase{CARD, "4111 2", "4111- 2  -    -    ", CARD, 8},
        TypingCase{YES_NO, "y", "Y", MALE_FEMALE, 1},
        TypingCase{MALE_FEMALE, "f", "F", FINAL_TIME, 1},
        TypingCase{SIGNED_DIGITS, "-1+ ", "-1+  ", SIGNED_DIGITS, 5},
        // Calculator entry: the first digit clears the number, the next ones shift in
        // from the right, the digit that fills the first cell ends the entry.
        TypingCase{TWO_DIGITS, "4", " 4", TWO_DIGITS, 2},
        TypingCase{TWO_DIGITS, "47", "47", THREE_DIGITS, 3},
        TypingCase{THREE_DIGITS, "12", " 12", THREE_DIGITS, 3},
        TypingCase{THREE_DIGITS, "123", "123", DECIMALS, 3},
        TypingCase{THREE_DIGITS, "-5", " -5", THREE_DIGITS, 3},
        TypingCase{DECIMALS, "7", "  7.00", DECIMALS, 3},
        TypingCase{DECIMALS, "7.5", "  7.50", DECIMALS, 6},
        TypingCase{DECIMALS, "123", "123.00", DECIMALS, 5},
        TypingCase{DECIMALS, "12345", "123.45", DATE, 1},
        TypingCase{DECIMALS, "12.", " 12.00", DECIMALS, 5},
        TypingCase{TWO_DIGITS, ".", " 5", THREE_DIGITS, 3}));

// The default "187" is dropped by the first digit, so typing 5 gives "  5" and not a shifted-in
// "875".
TEST(FormEditor, AFieldsFirstKeyReplacesTheWholeNumber) {
  FormHarness harness;
  harness.defaults[THREE_DIGITS - 1] = "187";
  harness.scriptDownTo(THREE_DIGITS);
  harness.host.keyboard.scriptText("5");
  harness.run();
  EXPECT_EQ(harness.text(THREE_DIGITS), "  5");
}

// " 12.50" starts on cell 3. Two Lefts reach cell 1 and end calculator entry, so the 9 overwrites
// cell 1 and the cursor steps to cell 2.
TEST(FormEditor, DigitsAfterTheFullIntegerPartOvertype) {
  FormHarness harness;
  harness.defaults[DECIMALS - 1] = "12.5";
  harness.scriptDownTo(DECIMALS);
  // Left ends calculator entry; the digits then overwrite the cells.
  harness.host.keyboard.script({platform::keys::LEFT, platform::keys::LEFT});
  harness.host.keyboard.scriptText("9");
  harness.run();
  EXPECT_EQ(harness.text(DECIMALS), "912.50");
  EXPECT_EQ(harness.cursorCell(), 2);
}

// Eleven fields wrap both ways: Up from LETTERS reaches SIGNED_DIGITS, and Down or Enter from
// there returns to LETTERS.
TEST(FormEditor, UpOnTheFirstFieldAndDownOnTheLastWrapAround) {
  FormHarness harness;
  harness.host.keyboard.script({platform::keys::UP});
  harness.run();
  EXPECT_EQ(harness.engine.currentField, SIGNED_DIGITS);

  FormHarness again;
  again.host.keyboard.script({platform::keys::UP, platform::keys::DOWN});
  again.run();
  EXPECT_EQ(again.engine.currentField, LETTERS);

  FormHarness enter;
  enter.host.keyboard.script({platform::keys::UP, platform::keys::ENTER_KEY});
  enter.run();
  EXPECT_EQ(enter.engine.currentField, LETTERS);
}

// After "48" the cursor skips the literal to cell 4. Two Backspaces return it to cell 1, and a
// third leaves the field, just as Left does.
TEST(FormEditor, LeftOnTheFirstCellChecksTheFieldAndGoesBack) {
  FormHarness harness;
  harness.scriptDownTo(HALF_TIME);
  harness.host.keyboard.script({platform::keys::LEFT});
  harness.run();
  EXPECT_EQ(harness.engine.currentField, FINAL_TIME);

  FormHarness first;
  first.host.keyboard.script({platform::keys::LEFT});
  first.run();
  EXPECT_EQ(first.engine.currentField, SIGNED_DIGITS);

  // Backspace moves the same way and deletes nothing.
  FormHarness back;
  back.scriptDownTo(HALF_TIME);
  back.host.keyboard.scriptText("48");
  back.host.keyboard.script({platform::keys::BACKSPACE_KEY, platform::keys::BACKSPACE_KEY});
  back.checkpoint([&] { EXPECT_EQ(back.cursorCell(), 1); });
  back.host.keyboard.script({platform::keys::BACKSPACE_KEY});
  back.run();
  EXPECT_EQ(back.text(HALF_TIME), "48: ");
  EXPECT_EQ(back.engine.currentField, FINAL_TIME);
}

// In " -5" the cursor starts on cell 3 and moves Left onto the sign at cell 2. It stops there, as
// it stops on the blank cell 2 of "  5".
TEST(FormEditor, LeftInANumberStopsOnABlankOrASign) {
  FormHarness harness;
  harness.defaults[THREE_DIGITS - 1] = "-5";
  harness.scriptDownTo(THREE_DIGITS);
  harness.host.keyboard.script({platform::keys::LEFT, platform::keys::LEFT, platform::keys::LEFT});
  harness.run();
  EXPECT_EQ(harness.text(THREE_DIGITS), " -5");
  EXPECT_EQ(harness.engine.currentField, THREE_DIGITS);
  EXPECT_EQ(harness.cursorCell(), 2);

  FormHarness blank;
  blank.defaults[THREE_DIGITS - 1] = "5";
  blank.scriptDownTo(THREE_DIGITS);
  blank.host.keyboard.script({platform::keys::LEFT, platform::keys::LEFT, platform::keys::LEFT});
  blank.run();
  EXPECT_EQ(blank.cursorCell(), 2);
}

// In "125" every cell holds a digit, so the third Left passes cell 1 and enters the previous
// field.
TEST(FormEditor, LeftInANumberRunsOnToThePreviousField) {
  FormHarness harness;
  harness.defaults[THREE_DIGITS - 1] = "125";
  harness.scriptDownTo(THREE_DIGITS);
  harness.host.keyboard.script({platform::keys::LEFT, platform::keys::LEFT, platform::keys::LEFT});
  harness.run();
  EXPECT_EQ(harness.engine.currentField, TWO_DIGITS);
}

// Home and End neither move the cursor nor end calculator entry, so the next digit still replaces
// the number.
TEST(FormEditor, HomeAndEndDoNothingInANumber) {
  FormHarness harness;
  harness.defaults[THREE_DIGITS - 1] = "125";
  harness.scriptDownTo(THREE_DIGITS);
  harness.host.keyboard.script({platform::keys::HOME, platform::keys::END});
  harness.checkpoint([&] { EXPECT_EQ(harness.cursorCell(), 3); });
  // The number is still fresh: the next digit replaces it.
  harness.host.keyboard.scriptText("4");
  harness.run();
  EXPECT_EQ(harness.text(THREE_DIGITS), "  4");
}

// FINAL_TIME's last editable cell is 6, and its first is 1.
TEST(FormEditor, HomeAndEndGoToTheFirstAndLastEditableCells) {
  FormHarness harness;
  harness.scriptDownTo(FINAL_TIME);
  harness.host.keyboard.script({platform::keys::END});
  harness.checkpoint([&] { EXPECT_EQ(harness.cursorCell(), 6); });
  harness.host.keyboard.script({platform::keys::HOME});
  harness.run();
  EXPECT_EQ(harness.cursorCell(), 1);
}

// One insert or delete case: the field's starting text, the keys pressed, and the text and cursor
// cell that must result.
struct InsertDeleteCase {
  int field;
  const char* before;
  std::vector<platform::Key> keys;
  const char* after;
  int cell;
};

void PrintTo(const InsertDeleteCase& c, std::ostream* os) {
  *os << "field " << c.field << " '" << c.before << "' -> '" << c.after << "'";
}

class InsertDelete : public testing::TestWithParam<InsertDeleteCase> {};

// The case's text is placed in the defaults, so it is already in the field when the editor enters
// it.
TEST_P(InsertDelete, ShiftCellsWithinTheField) {
  const InsertDeleteCase& c = GetParam();
  FormHarness harness;
  harness.defaults[static_cast<std::size_t>(c.field - 1)] = c.before;
  harness.scriptDownTo(c.field);
  for (const platform::Key& key : c.keys) {
    harness.host.keyboard.scriptKey(key);
  }
  harness.run();
  EXPECT_EQ(harness.text(c.field), c.after) << c.before;
  EXPECT_EQ(harness.shownField(c.field), c.after) << c.before;
  EXPECT_EQ(harness.engine.currentField, c.field) << c.before;
  EXPECT_EQ(harness.cursorCell(), c.cell) << c.before;
}

// "1:48:2": Right lands on cell 3, past the literal. Del then shifts only "48" to give "8 ", and
// the ':' cells and later cells keep their places.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, InsertDelete,
    testing::Values(
        // Without literals the rest of the field shifts.
        InsertDeleteCase{
            LETTERS, "ABCDEF", {platform::keys::RIGHT, platform::keys::DEL}, "ACDEF ", 2},
        InsertDeleteCase{
            LETTERS, "ABCDEF", {platform::keys::RIGHT, platform::keys::INS}, "A BCDE", 2},
        InsertDeleteCase{
            LETTERS, "ABCDEF", {platform::keys::END, platform::keys::DEL}, "ABCDE ", 6},
        // With literals only the run up to the next literal shifts.
        InsertDeleteCase{
            FINAL_TIME, "1:48:2", {platform::keys::RIGHT, platform::keys::DEL}, "1:8 :2", 3},
        InsertDeleteCase{
            FINAL_TIME, "1:48:2", {platform::keys::RIGHT, platform::keys::INS}, "1: 4:2", 3},
        InsertDeleteCase{
            CARD, "1234-5678-9012-3456", {platform::keys::DEL}, "234 -5678-9012-3456", 1},
        InsertDeleteCase{
            CARD, "1234-5678-9012-3456", {platform::keys::INS}, " 123-5678-9012-3456", 1},
        InsertDeleteCase{
            DATE, "12/31/90", {platform::keys::RIGHT, platform::keys::DEL}, "1 /31/90", 2},
        InsertDeleteCase{
            DATE, "12/31/90", {platform::keys::END, platform::keys::INS}, "12/31/9 ", 8},
        InsertDeleteCase{YES_NO, "Y", {platform::keys::DEL}, " ", 1},
        InsertDeleteCase{MALE_FEMALE, "F", {platform::keys::INS}, " ", 1},
        // In the integer part of a number the cells left of the cursor shift.
        InsertDeleteCase{
            THREE_DIGITS, "123", {platform::keys::LEFT, platform::keys::DEL}, " 13", 2},
        InsertDeleteCase{
            THREE_DIGITS, "123", {platform::keys::LEFT, platform::keys::INS}, "203", 2},
        InsertDeleteCase{THREE_DIGITS, "123", {platform::keys::INS}, "230", 3},
        // Right of the point the decimals shift, a zero coming in.
        InsertDeleteCase{
            DECIMALS, "7.25", {platform::keys::RIGHT, platform::keys::DEL}, "  7.50", 5},
        InsertDeleteCase{
            DECIMALS, "7.25", {platform::keys::RIGHT, platform::keys::INS}, "  7.02", 5}));

// During calculator entry, Del drops the last digit and shifts the rest right, so "123" becomes "
// 12" and the cursor stays on cell 3.
TEST(FormEditor, DeleteInCalculatorEntryKeepsTheCursorOnTheLastIntegerCell) {
  FormHarness harness;
  harness.defaults[THREE_DIGITS - 1] = "123";
  harness.scriptDownTo(THREE_DIGITS);
  harness.host.keyboard.script({platform::keys::DEL});
  harness.run();
  EXPECT_EQ(harness.text(THREE_DIGITS), " 12");
  EXPECT_EQ(harness.cursorCell(), 3);
}

// One refusal case: a character the field does not accept, the message it must raise and the
// column where that message begins.
struct RefusalCase {
  int field;
  char typed;
  const char* message;
  int column;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << "field " << c.field << " '" << c.typed << "'";
}

class Refusal : public testing::TestWithParam<RefusalCase> {};

// A refused character leaves the text and cursor alone, beeps once and shows the message starting
// at the given column with blanks before it.
TEST_P(Refusal, LeavesTextAndCursorAndShowsTheMessageUntilTheNextKey) {
  const RefusalCase& c = GetParam();
  FormHarness harness;
  harness.scriptDownTo(c.field);
  std::string before;
  platform::CursorState cursor;
  harness.checkpoint([&] {
    before = harness.text(c.field);
    cursor = harness.host.screen.cursor();
  });
  harness.host.keyboard.scriptKey(platform::charKey(c.typed));
  harness.run();
  const std::string message = c.message;

  EXPECT_EQ(harness.text(c.field), before);
  EXPECT_EQ(harness.shownField(c.field), before);
  EXPECT_EQ(harness.shown(25, c.column, static_cast<int>(message.size())), message);
  EXPECT_EQ(harness.shown(25, 1, c.column - 1), std::string(c.column - 1, ' '));
  EXPECT_EQ(harness.host.sound.tones, (std::vector<platform::RecordedTone>{{500, 1}}));
  EXPECT_EQ(harness.engine.currentField, c.field);
  EXPECT_EQ(harness.host.screen.cursor(), cursor);

  // The next key takes the message away; one without an action leaves the cursor.
  FormHarness next;
  next.scriptDownTo(c.field);
  next.host.keyboard.script({platform::charKey(c.typed), platform::keys::F(1)});
  next.run();
  EXPECT_EQ(next.messageLine(), BLANK_ROW);
  EXPECT_EQ(next.host.screen.cursor(), cursor);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, Refusal,
    testing::Values(
        RefusalCase{TWO_DIGITS, 'a', " Only numeric values can be entered here. Please re-enter. ",
                    11},
        RefusalCase{FINAL_TIME, ' ', " Only numeric values can be entered here. Please re-enter. ",
                    11},
        RefusalCase{DATE, 'x',
                    " Only numeric values or blanks can be entered here. Please re-enter. ", 6},
        RefusalCase{YES_NO, 'q', " Only 'Y' or 'N' can be entered here. Please re-enter. ", 13},
        RefusalCase{MALE_FEMALE, 'x', " Only 'M' or 'F' can be entered here. Please re-enter. ",
                    13}));

// "12" puts the cursor on cell 4 past the '/'. The refused x keeps it there, so the 3 lands in
// cell 4.
TEST(FormEditor, ARefusedKeyLeavesTheCursorWhereItWas) {
  FormHarness harness;
  harness.scriptDownTo(DATE);
  harness.host.keyboard.scriptText("12x");
  harness.checkpoint([&] {
    EXPECT_EQ(harness.text(DATE), "12/  /  ");
    EXPECT_EQ(harness.cursorCell(), 4);
  });
  // The next digit lands in the cell the cursor stood on.
  harness.host.keyboard.scriptText("3");
  harness.run();
  EXPECT_EQ(harness.text(DATE), "12/3 /  ");
}

// Keys typed ahead while the message shows are thrown away, so neither 7 reaches the field and the
// default " 5" remains.
TEST(FormEditor, KeysTypedAheadOfAMessageAreLost) {
  FormHarness harness;
  harness.scriptDownTo(TWO_DIGITS);
  harness.host.keyboard.scriptText("a");
  harness.host.keyboard.onRead = [&](platform::Key key) {
    if (key == platform::charKey('a')) {
      harness.host.keyboard.typeAhead({platform::charKey('7'), platform::charKey('7')});
    }
  };
  harness.run();
  EXPECT_EQ(harness.text(TWO_DIGITS), " 5");
}

struct LeavingCase {
  int field;
  const char* typed;
  const char* message;
  int column;
};

void PrintTo(const LeavingCase& c, std::ostream* os) {
  *os << "field " << c.field << " '" << c.typed << "'";
}

class Leaving : public testing::TestWithParam<LeavingCase> {};

// Enter on a field that fails its check keeps the typed text, shows the message and restarts the
// edit on the field's start cell. For a number, that cell is one left of the decimal cell; for
// other kinds it is cell 1.
TEST_P(Leaving, AFailingFieldKeepsItsTextAndStartsAgain) {
  const LeavingCase& c = GetParam();
  FormHarness harness;
  harness.scriptDownTo(c.field);
  harness.host.keyboard.scriptText(c.typed);
  std::string typedText;
  harness.checkpoint([&] { typedText = harness.text(c.field); });
  harness.host.keyboard.script({platform::keys::ENTER_KEY});
  harness.run();
  const std::string message = c.message;
  EXPECT_EQ(harness.text(c.field), typedText);
  EXPECT_EQ(harness.shown(25, c.column, static_cast<int>(message.size())), message);
  EXPECT_EQ(harness.engine.currentField, c.field);
  EXPECT_TRUE(harness.engine.messageShown);
  // The edit starts again on the field's start cell.
  const forms::FieldDef& field = harness.field(c.field);
  const int startCell = field.fieldType == 'N' ? forms::decimalCellOf(field) - 1 : 1;
  EXPECT_EQ(harness.cursorCell(), startCell);
}

// "12318" fills the date to "12/31/8 ". That day is a valid day of a valid month, but the date
// falls outside the stated range, so the range message appears.
INSTANTIATE_TEST_SUITE_P(
    Messages, Leaving,
    testing::Values(
        LeavingCase{TWO_DIGITS, "0", " The minimum value allowed in this field is  1", 18},
        LeavingCase{DECIMALS, "501", " The maximum value allowed in this field is  500", 16},
        LeavingCase{DATE, "1301", "Invalid MONTH in date entered. Please re-enter.", 17},
        LeavingCase{DATE, "1232", "Invalid DAY in date entered.  Please re-enter.", 18},
        LeavingCase{DATE, "12318", "The date should be between 01/01/87 and 12/31/99", 16}));

// "300" fills THREE_DIGITS, but the check runs before the field is left: the maximum of 200 fails,
// and the field stays current with the cursor on cell 3.
TEST(FormEditor, TypingPastAFullFieldChecksItFirst) {
  FormHarness harness;
  harness.scriptDownTo(THREE_DIGITS);
  harness.host.keyboard.scriptText("300");
  harness.checkpoint([&] {
    EXPECT_EQ(harness.text(THREE_DIGITS), "300");
    EXPECT_EQ(harness.engine.currentField, THREE_DIGITS);
    EXPECT_EQ(harness.shown(25, 16, 48), " The maximum value allowed in this field is  200");
    EXPECT_EQ(harness.cursorCell(), 3);
  });
  // The edit began afresh: the next digit replaces the number.
  harness.host.keyboard.scriptText("2");
  harness.run();
  EXPECT_EQ(harness.text(THREE_DIGITS), "  2");
}

// Esc leaves the field without checking it and starts a pass over all fields. The pass stops on
// the first failure, TWO_DIGITS at " 0", with "..." left at column 15. After that is fixed, it
// stops on the month of "13/01/90". Typing "12" over the month lets the third pass finish.
TEST(FormEditor, EscGoesToTheCheckingPassWhichStopsAtTheFirstFailingField) {
  FormHarness harness;
  harness.defaults[DATE - 1] = "13/01/90";
  harness.scriptDownTo(TWO_DIGITS);
  harness.host.keyboard.scriptText("0");  // fails the minimum, but Esc makes no check
  harness.host.keyboard.script({platform::keys::ESC_KEY});
  harness.checkpoint([&] {
    EXPECT_EQ(harness.engine.currentField, TWO_DIGITS);
    EXPECT_EQ(harness.text(TWO_DIGITS), " 0");
    EXPECT_EQ(harness.shown(25, 18, 46), " The minimum value allowed in this field is  1");
    // The checking text stays around the message.
    EXPECT_EQ(harness.shown(25, 15, 3), "...");
    EXPECT_EQ(harness.cursorCell(), 2);
  });
  harness.host.keyboard.scriptText("5");
  harness.host.keyboard.script({platform::keys::ESC_KEY});
  harness.checkpoint([&] {
    EXPECT_EQ(harness.engine.currentField, DATE);
    EXPECT_EQ(harness.shown(25, 17, 47), "Invalid MONTH in date entered. Please re-enter.");
  });
  harness.host.keyboard.scriptText("12");
  harness.host.keyboard.script({platform::keys::ESC_KEY});
  EXPECT_TRUE(harness.run());
  EXPECT_EQ(harness.record[TWO_DIGITS - 1], " 5");
  EXPECT_EQ(harness.record[DATE - 1], "12/01/90");
  EXPECT_EQ(harness.engine.currentField, DATE);
  EXPECT_EQ(harness.shown(25, 15, 50), std::string(forms::CHECKING_FIELDS_TEXT));
}

// run(false) reuses the drawn background and the loaded field rows: the '#' survives and LETTERS
// still uses "UUULLX", so x becomes 'X'. forgetLastForm makes the next run redraw and reload, so
// the "LLLLLL" row keeps x lower case.
TEST(FormEditor, AnEditAgainKeepsTheBackgroundAndRefillsTheFields) {
  FormHarness harness;
  harness.host.keyboard.script({platform::keys::DOWN, platform::keys::ESC_KEY});
  EXPECT_TRUE(harness.run());
  harness.host.screen.setCell(20, 1, platform::Cell{'#', 0x07});
  harness.record[LETTERS - 1] = "NEW";
  harness.form.fieldRows[LETTERS - 1] = R"(10,3,6,"C","LLLLLL",,,0,7,0)";  // not reloaded

  harness.host.keyboard.scriptText("x");
  EXPECT_FALSE(harness.run(false));
  EXPECT_EQ(harness.backgrounds.size(), 1u);
  EXPECT_EQ(harness.host.screen.cell(20, 1).character, '#');
  EXPECT_EQ(harness.engine.currentField, LETTERS);
  EXPECT_EQ(harness.text(LETTERS), "XEW   ");
  EXPECT_EQ(std::count(harness.log.begin(), harness.log.end(), "loadDefaults"), 1);

  forms::forgetLastForm(harness.engine);
  harness.host.keyboard.scriptText("x");
  harness.run(false);
  EXPECT_EQ(harness.backgrounds.size(), 2u);
  EXPECT_EQ(harness.text(LETTERS), "xEW   ");
}

// For each move, the entered hook of the new field logs before the left hook of the old one. Esc
// on field 11 logs both for field 11, then fieldsToRecord runs.
TEST(FormEditor, HooksRunOnlyAfterAFieldEditEnds) {
  FormHarness harness;
  harness.host.keyboard.script(
      {platform::keys::DOWN, platform::keys::UP, platform::keys::UP, platform::keys::ESC_KEY});
  EXPECT_TRUE(harness.run());
  EXPECT_EQ(harness.log,
            (std::vector<std::string>{"loadDefaults", "recordToFields", "afterFieldsShown",
                                      "entered 2", "left 1",    // Down
                                      "entered 1", "left 2",    // Up
                                      "entered 11", "left 1",   // Up wraps
                                      "entered 11", "left 11",  // Esc
                                      "fieldsToRecord"}));
}

// "599" fills HALF_TIME as "59:9", and the hook's goTo sends the editor to FINAL_TIME instead of
// the next field, so the 2 lands there.
TEST(FormEditor, ARejectingLeaveHookChoosesTheNextField) {
  FormHarness harness;
  harness.form.onFieldLeft = [&](const forms::FieldTexts& texts, int field) {
    harness.log.push_back("left " + std::to_string(field));
    return field == HALF_TIME && texts[HALF_TIME] == "59:9" ? forms::FieldDecision::goTo(FINAL_TIME)
                                                            : forms::FieldDecision::goOn();
  };
  harness.scriptDownTo(HALF_TIME);
  harness.host.keyboard.scriptText("599");  // fills the field, which moves on
  harness.host.keyboard.scriptText("2");
  harness.run();
  EXPECT_EQ(harness.engine.currentField, FINAL_TIME);
  EXPECT_EQ(harness.text(FINAL_TIME), "2:  : ");
  EXPECT_EQ(harness.log.back(), "left 9");
}

// Esc still ends the run with true even though the hook asks to go to LETTERS.
TEST(FormEditor, AnExitKeyEndsTheFormEvenWhenTheLeaveHookRejects) {
  FormHarness harness;
  harness.form.onFieldLeft = [](const forms::FieldTexts&, int) {
    return forms::FieldDecision::goTo(LETTERS);
  };
  harness.scriptDownTo(YES_NO);
  harness.host.keyboard.script({platform::keys::ESC_KEY});
  EXPECT_TRUE(harness.run());
}

// With '\x7f' among the exit keys, Enter on the last field ends the run. Without it, Enter wraps
// to LETTERS and the run ends only when the script runs out.
TEST(FormEditor, TheFlag127EndsTheFormOnLeavingTheLastField) {
  FormHarness harness;
  harness.form.exitKeys = std::string("\x1b\x7f");
  harness.host.keyboard.script({platform::keys::UP, platform::keys::ENTER_KEY});
  EXPECT_TRUE(harness.run());
  EXPECT_EQ(harness.engine.currentField, SIGNED_DIGITS);

  FormHarness without;
  without.host.keyboard.script({platform::keys::UP, platform::keys::ENTER_KEY});
  EXPECT_FALSE(without.run());
}

// Both scripted keys are read before run returns true, so the F10 given by "D" is consumed and not
// left over.
TEST(FormEditor, OtherExitKeysAreGivenByTheirLastCharacter) {
  FormHarness harness;
  harness.form.exitKeys = "D";  // F10
  harness.host.keyboard.script({platform::keys::ESC_KEY, platform::keys::F(10)});
  EXPECT_TRUE(harness.run());
  EXPECT_EQ(harness.host.keyboard.keysLeft(), 0u);
}

// Only the Right moves the cursor, to cell 2; F1, the paging keys, Tab, Ctrl-A and the unmapped
// codes change neither the text nor the field.
TEST(FormEditor, KeysWithoutAnActionChangeNothing) {
  FormHarness harness;
  harness.defaults[LETTERS - 1] = "ABC";
  harness.host.keyboard.script({platform::keys::RIGHT, platform::keys::F(1), platform::keys::PGUP,
                                platform::keys::PGDN, platform::keys::TAB_KEY,
                                platform::charKey('\x01'), platform::Key{200, 0},
                                platform::Key{127, 0}});
  harness.run();
  EXPECT_EQ(harness.text(LETTERS), "ABC   ");
  EXPECT_EQ(harness.engine.currentField, LETTERS);
  EXPECT_EQ(harness.cursorCell(), 2);
}

// afterFieldEdit runs after each edit and before that edit's hooks. Its message-line write after
// the second edit wipes the HOOK text the first edit's leave hook put at column 30. Without the
// step, that text stays.
TEST(FormEditor, ThePolicyStepRunsAfterEachFieldEditBeforeTheHooks) {
  for (const bool blanking : {true, false}) {
    FormHarness harness;
    if (blanking) {
      harness.afterFieldEdit = [&] {
        harness.log.push_back("afterFieldEdit");
        platform::showMessageLine(harness.host.screen, platform::MESSAGE_ROW, 15, 1, "  ");
      };
    }
    harness.form.onFieldLeft = [&](const forms::FieldTexts&, int field) {
      harness.log.push_back("left " + std::to_string(field));
      if (field == LETTERS) {
        harness.host.screen.moveCursor(25, 30);
        harness.host.screen.writeText("HOOK");
      }
      return forms::FieldDecision::goOn();
    };
    harness.host.keyboard.script({platform::keys::DOWN, platform::keys::DOWN});
    harness.run();
    // The hook's text of the first edit goes with the step after the second.
    EXPECT_EQ(harness.shown(25, 30, 4), blanking ? "    " : "HOOK");
    if (blanking) {
      EXPECT_EQ(harness.log,
                (std::vector<std::string>{"loadDefaults", "recordToFields", "afterFieldsShown",
                                          "afterFieldEdit", "entered 2", "left 1", "afterFieldEdit",
                                          "entered 3", "left 2"}));
    }
  }
}

// The form has eleven fields, so a hook asking for field 12 makes run throw std::logic_error.
TEST(FormEditor, AHookChoosingAFieldTheFormLacksIsAnError) {
  FormHarness harness;
  harness.form.onFieldLeft = [](const forms::FieldTexts&, int) {
    return forms::FieldDecision::goTo(12);
  };
  harness.host.keyboard.script({platform::keys::DOWN});
  EXPECT_THROW(harness.run(), std::logic_error);
}

}  // namespace
