/*
 * Drives the order form through `forms::editForm` on a headless platform, with scripted keys.
 * Tests check field defaults, screen colours, cursor placement, upper-casing, and the rejection
 * prompts raised when a field is left. The `OrderFormEdit` fixture holds the platform, the
 * `EnrolProgram` built on it, and a `PromptTrail` that records each prompt shown. Its `edit` runs
 * the form until it ends or the key script is used up. Later tests reuse the same engine state for
 * a second edit, or copy `orderForm` to change its hook or field table.
 */
#include "enrol/order_form.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "enrol/enrol_program.h"
#include "enrol/order_background.h"
#include "enrol_screen_support.h"
#include "support/screen_expect.h"

namespace {

using namespace enrol::order_field;

// Members are built in declaration order: `program` is built on the platform, and `trail` watches
// it. That order must be kept.
class OrderFormEdit : public ::testing::Test {
 protected:
  platform::HeadlessPlatform headless{"."};
  enrol::EnrolProgram program{headless.platform};
  PromptTrail trail{headless};

  // Edits the form until it ends (true) or the scripted keys run out (false).
  bool edit(bool resetToDefaults = true) {
    // `ScriptEnded` is thrown once the scripted keys are used up. Catching it lets a test inspect
    // a form still in the middle of editing.
    try {
      forms::editForm(program.engine, program.orderForm, resetToDefaults);
      return true;
    } catch (const platform::ScriptEnded&) {
      return false;
    }
  }
  // Reads the engine's working copy of a field, which may differ from `program.order` until the
  // form ends.
  std::string field(int n) { return program.engine.fieldText[static_cast<std::size_t>(n)]; }
};

TEST_F(OrderFormEdit, FreshFormShowsDefaultsFieldsAndFeeTotal) {
  edit();
  const platform::TextScreen& screen = headless.screen;
  // A fresh form fills each field to its full width: the country default padded to 14, and picture
  // texts with their separators already placed.
  EXPECT_EQ(field(COUNTRY), "USA           ");
  EXPECT_EQ(field(CARD_NUMBER), "    -    -    -    ");
  EXPECT_EQ(field(EXPIRATION), "  /  ");
  EXPECT_EQ(field(NAME), std::string(34, ' '));
  EXPECT_EQ(screen.rowText(11).substr(27 + 2, 3), "USA");  // column 28, after "║"
  // The total sits four columns further right than on a bare screen, at offsets 74..80 of row 17.
  EXPECT_EQ(screen.rowText(17).substr(70 + 4, 7), "   0.00");
  for (const auto& [row, column] : {std::pair{7, 9}, {10, 10}, {13, 19}, {15, 37}, {19, 24}}) {
    EXPECT_EQ(screen.cell(row, column).attribute, platform::makeAttribute(0, 7))
        << row << "," << column;
  }
  // Rows 10 to 15 show a two-colour edge: column 46 black on light grey, and column 47 bright
  // white on black.
  for (int row = 10; row <= 15; ++row) {
    EXPECT_EQ(screen.cell(row, 46).attribute, platform::makeAttribute(0, 7)) << row;
    EXPECT_EQ(screen.cell(row, 47).attribute, platform::makeAttribute(15, 0)) << row;
  }
  // Editing starts with the cursor on the first field, at row 7, column 9.
  EXPECT_EQ(screen.cursor().row, 7);
  EXPECT_EQ(screen.cursor().column, 9);
}

TEST_F(OrderFormEdit, TypedTextIsCapitalisedAndCopiedToTheRecordOnEsc) {
  // The name is typed in lower case, Enter leaves it, and twelve Downs reach a product box. Esc
  // then ends the form.
  headless.keyboard.scriptText("ann smith\r");
  pressDown(headless.keyboard, 12);
  headless.keyboard.scriptText("x");
  headless.keyboard.script({platform::keys::ESC_KEY});
  ASSERT_TRUE(edit());
  // The record gets the upper-cased name padded to its 34-character width. Untouched fields such
  // as the country are copied to the record as well.
  EXPECT_EQ(program.order.fieldText[NAME], "ANN SMITH" + std::string(25, ' '));
  EXPECT_EQ(program.order.fieldText[FIRST_PRODUCT], "X");
  EXPECT_EQ(program.order.fieldText[COUNTRY], "USA           ");
  EXPECT_TRUE(trail.prompts.empty());
}

// One rejection: the keys that trigger it, the exact prompt text, and the field and cursor
// position that editing returns to.
struct RejectionCase {
  const char* name;
  int downs;           // from field 1 to the first box typed into
  const char* typed;   // keys typed from there
  const char* prompt;  // as the prompt area showed it
  // The field `engine.currentField` must name once the prompt has been dismissed.
  int nextField;
  int row;
  int column;
};

void PrintTo(const RejectionCase& c, std::ostream* os) {
  *os << c.name << ": \"" << c.prompt << "\"";
}

class OrderFormChecks : public OrderFormEdit,
                        public ::testing::WithParamInterface<RejectionCase> {};

// The script ends right after the 'z' that dismisses the prompt, so `edit` returns false here and
// the test reads the paused state. The prompt area must be empty again, the cursor visible, and at
// least one beep sounded.
TEST_P(OrderFormChecks, PromptThenAnyKeyThenEditingGoesOnAtTheFieldGiven) {
  const RejectionCase& c = GetParam();
  pressDown(headless.keyboard, c.downs);
  headless.keyboard.scriptText(c.typed);
  headless.keyboard.scriptKey(platform::charKey('z'));  // dismisses the prompt
  edit();
  ASSERT_EQ(trail.prompts, std::vector<std::string>{c.prompt});
  EXPECT_EQ(program.engine.currentField, c.nextField);
  EXPECT_EQ(promptShown(headless.screen), "");
  EXPECT_EQ(headless.screen.cursor().row, c.row);
  EXPECT_EQ(headless.screen.cursor().column, c.column);
  EXPECT_TRUE(headless.screen.cursor().visible);
  EXPECT_GE(headless.sound.beeps, 1);
}

// Both card cases reach the card-number field through the VISA box. Two Enters leave the card
// number at its blank picture, which is rejected. The expired case types a number and then an
// expiration, and is rejected on the date.
INSTANTIATE_TEST_SUITE_P(
    Checks, OrderFormChecks,
    ::testing::Values(
        RejectionCase{"BothDisks", 6, "xx",
                      "Check only One Disk Type. / Strike Any Key To Continue.", 7, 13, 19},
        RejectionCase{"TwoPayments", 8, "x\rx",
                      "Check Only One Payment Type. / Strike Any Key To Continue.", 9, 15, 15},
        RejectionCase{"UntouchedCardNumberAfterVisa", 9, "x\r\r",
                      "Not a Valid VISA/MC Number / Strike Any Key to Continue", 10, 15, 28},
        RejectionCase{"ExpiredCard", 9,
                      "x\r4111111111111111"
                      "1290",
                      "Invalid Expiration Date / Press Any Key to Continue", 10, 15, 28}),
    [](const auto& info) { return std::string(info.param.name); });

// A check payment followed by Enter through every later field raises no prompt. The field after
// the expiration is the first product box.
TEST_F(OrderFormEdit, PaymentByCheckMakesNoCardCheck) {
  pressDown(headless.keyboard, 8);
  headless.keyboard.scriptText("x\r\r\r\r");  // check box, VISA, MC, card number, expiration
  edit();
  EXPECT_TRUE(trail.prompts.empty());
  EXPECT_EQ(program.engine.currentField, FIRST_PRODUCT);
}

// A rejected tick does not block Esc: the same message comes again, and after its key the form
// still ends. Both boxes stay ticked in the record, so the record may hold a rejected combination.
TEST_F(OrderFormEdit, ARejectedTickStillEndsTheFormOnEsc) {
  pressDown(headless.keyboard, 6);
  headless.keyboard.scriptText("xx");
  // Back at field 7 after the message; Down to 8, Esc there: the same message, and
  // after its key the form ends all the same.
  headless.keyboard.script({platform::charKey('z'), platform::keys::DOWN, platform::keys::ESC_KEY,
                            platform::charKey('z')});
  EXPECT_TRUE(edit());
  EXPECT_EQ(trail.prompts.size(), 2u);
  EXPECT_EQ(headless.keyboard.keysLeft(), 0u);
  EXPECT_EQ(program.order.fieldText[DISK_525], "X");
  EXPECT_EQ(program.order.fieldText[DISK_35], "X");
}

// The second edit passes false, so the values are not reset to defaults and the background is not
// redrawn. That is why the '#' drawn between the two edits survives. That edit ends when the keys
// run out.
TEST_F(OrderFormEdit, EditingAgainKeepsTheValuesAndTheBackground) {
  headless.keyboard.scriptText("bo");
  headless.keyboard.script({platform::keys::ESC_KEY});
  ASSERT_TRUE(edit());
  headless.screen.setCell(2, 2, platform::Cell{'#', 0x07});  // drawn over the background
  edit(false);
  EXPECT_EQ(field(NAME).substr(0, 3), "BO ");
  EXPECT_EQ(headless.screen.cell(2, 2).character, '#');
}

// The form paints its whole background, checked on rows 1 and 24 against `drawOrderBackground`,
// but it leaves the screen border as it found it.
TEST_F(OrderFormEdit, DrawsItsOwnBackgroundAndSetsNoBorder) {
  headless.screen.setBorder(5);
  headless.keyboard.script({platform::keys::ESC_KEY});
  ASSERT_TRUE(edit());
  EXPECT_EQ(headless.screen.border(), 5);
  platform::TextScreen background;
  enrol::drawOrderBackground(background);
  EXPECT_EQ(headless.screen.rowText(1), background.rowText(1));
  EXPECT_EQ(headless.screen.rowText(24), background.rowText(24));
}

// The hook writes on row 25 when the name field is left. The text must still be there once the two
// Downs are used up, so moving between fields does not clear the message line.
TEST_F(OrderFormEdit, TheMessageLineStaysBetweenFieldEdits) {
  forms::FormDef form = program.orderForm;
  form.onFieldLeft = [this](const forms::FieldTexts&, int field) {
    if (field == NAME) {
      headless.screen.moveCursor(25, 30);
      headless.screen.writeText("HOOK");
    }
    return forms::FieldDecision::goOn();
  };
  pressDown(headless.keyboard, 2);
  EXPECT_THROW(forms::editForm(program.engine, form, true), platform::ScriptEnded);
  EXPECT_TRUE(rowTextAt(headless.screen, 25, 30, "HOOK"));
}

// One more row than `orderForm` holds still loads. Twenty fields is the engine's limit, and a
// twenty-first row makes `loadFieldTable` throw `std::invalid_argument`.
TEST_F(OrderFormEdit, TheEngineHoldsTwentyFields) {
  forms::FormDef form = program.orderForm;
  form.fieldRows.push_back(R"(46,16,1,"C","U",,,0,7,0)");
  form.fieldCount = 20;
  EXPECT_NO_THROW(forms::loadFieldTable(program.engine, form));
  form.fieldRows.push_back(R"(46,17,1,"C","U",,,0,7,0)");
  form.fieldCount = 21;
  EXPECT_THROW(forms::loadFieldTable(program.engine, form), std::invalid_argument);
}

}  // namespace
