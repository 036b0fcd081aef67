#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "enrol/enrol_program.h"
#include "enrol_screen_support.h"

namespace {

constexpr const char* IS_THIS_CORRECT = "Is This Correct? (Y/N)";
constexpr const char* FIX_IT = "Fix It Now? (Y/N)";
constexpr const char* PRINT_QUESTION = "Print The Registration Form? (Y/N)";
constexpr const char* BE_SURE = "Be Sure Printer Is On Line. / Strike Any Key to Print.";
constexpr const char* PRINTED = "Registration Form Printed! / Print Another Copy? (Y/N)";
constexpr const char* COULD_NOT_PRINT = "Could Not Print the Form! / Strike Any Key To Continue.";
constexpr const char* EXIT_QUESTION = "Exit From Registration Form? (Y/N)";

// Located through __FILE__, so the expected printout is found whatever directory the tests run
// from.
std::string expectedFile(const char* name) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts form feeds, which these tests take as one per printed copy.
std::size_t copiesIn(const std::string& printed) {
  return static_cast<std::size_t>(std::count(printed.begin(), printed.end(), '\f'));
}

class EnrolDialogue : public ::testing::Test {
 protected:
  // Declaration order matters: trail hooks the keyboard of headless, so headless has to be built
  // first.
  platform::HeadlessPlatform headless{"."};
  PromptTrail trail{headless};
  platform::HeadlessKeyboard& keyboard = headless.keyboard;

  // Runs the program until it ends (true) or the scripted keys run out (false).
  bool run() {
    // runEnrol leaves by ScriptEnded when it asks for a key beyond the script, which is how a test
    // stops at a chosen question.
    try {
      enrol::runEnrol(headless.platform);
      return true;
    } catch (const platform::ScriptEnded&) {
      return false;
    }
  }

  // The order of the expected printout, typed in as a user would.
  void typeFullOrder() {
    // Each carriage return ends a field: name, address, city, state and zip.
    keyboard.scriptText("john q. public\r12 elm street\rspringfield\ril\r62704\r");
    keyboard.scriptText("\r\rx");  // country kept, 3.5 inch ticked
    keyboard.scriptText("\rx\r");  // VISA
    keyboard.scriptText(
        "4123456789012345"
        "1293");                // card number and expiration
    keyboard.scriptText("xx");  // Galloway 4 and Tailor Handicapper
    keyboard.script({platform::keys::ESC_KEY});
  }
};

TEST_F(EnrolDialogue, AFullOrderIsPrintedAndTheProgramEndsOnAClearScreen) {
  typeFullOrder();
  keyboard.scriptText("yy pny");  // correct, print, any key, (p ignored) no other copy, exit
  ASSERT_TRUE(run());
  // The whole printout must match the file byte for byte.
  EXPECT_EQ(headless.printer.printed, expectedFile("full_order.prn"));
  EXPECT_EQ(trail.prompts, (std::vector<std::string>{IS_THIS_CORRECT, PRINT_QUESTION, BE_SURE,
                                                     PRINTED, EXIT_QUESTION}));
  // On exit every row is blank and the cursor is back at row 1, column 1.
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(headless.screen.rowText(row), std::string(80, ' ')) << row;
  }
  EXPECT_EQ(headless.screen.cursor().row, 1);
  EXPECT_EQ(headless.screen.cursor().column, 1);
}

TEST_F(EnrolDialogue, TheFeeTotalIsShownOnceTheFormIsLeftAndTheStatusLineCleared) {
  typeFullOrder();
  ASSERT_FALSE(run());  // stops at "Is This Correct?"
  // No prompt was standing at any earlier key read, so the trail is still empty.
  EXPECT_EQ(trail.prompts, std::vector<std::string>{});
  EXPECT_EQ(promptShown(headless.screen), IS_THIS_CORRECT);
  // rowText is UTF-8, so the byte offset 74 includes the extra bytes of the frame characters
  // before the fee field.
  EXPECT_EQ(headless.screen.rowText(17).substr(74, 7), "  95.00");
  // Row 25, the status line, is blank once the form is left.
  EXPECT_EQ(headless.screen.rowText(25), std::string(80, ' '));
}

TEST_F(EnrolDialogue, PrintAnotherCopyAsksThePrintQuestionAgainBeforePrinting) {
  typeFullOrder();
  // Correct, print, any key, then yes to another copy: the program stops at the print question
  // again with only one copy printed.
  keyboard.scriptText("yy y");
  ASSERT_FALSE(run());
  EXPECT_EQ(promptShown(headless.screen), PRINT_QUESTION);
  EXPECT_EQ(copiesIn(headless.printer.printed), 1u);
}

TEST_F(EnrolDialogue, TwoCopiesOnePrintEach) {
  typeFullOrder();
  // The second y asks for another copy, which goes through the print question and the key wait
  // again.
  keyboard.scriptText("yy yy ny");
  ASSERT_TRUE(run());
  EXPECT_EQ(headless.printer.printed,
            expectedFile("full_order.prn") + expectedFile("full_order.prn"));
  EXPECT_EQ(trail.prompts,
            (std::vector<std::string>{IS_THIS_CORRECT, PRINT_QUESTION, BE_SURE, PRINTED,
                                      PRINT_QUESTION, BE_SURE, PRINTED, EXIT_QUESTION}));
}

TEST_F(EnrolDialogue, APrinterFailureIsReportedAndThePrintQuestionOfferedAgain) {
  // The headless printer is made to fail, so nothing is printed and the failure message joins the
  // trail.
  headless.printer.failing = true;
  typeFullOrder();
  // Correct, print, any key to print, any key after the failure, then no and exit.
  keyboard.scriptText("yy  ny");
  ASSERT_TRUE(run());
  EXPECT_EQ(trail.prompts,
            (std::vector<std::string>{IS_THIS_CORRECT, PRINT_QUESTION, BE_SURE, COULD_NOT_PRINT,
                                      PRINT_QUESTION, EXIT_QUESTION}));
  EXPECT_EQ(headless.printer.printed, "");
}

TEST_F(EnrolDialogue, NoPrintLeadsToTheExitQuestionAndNoThereBackToTheFormWithValuesKept) {
  typeFullOrder();
  keyboard.scriptText("ynn");  // correct, don't print, don't exit
  ASSERT_FALSE(run());
  EXPECT_EQ(trail.prompts,
            (std::vector<std::string>{IS_THIS_CORRECT, PRINT_QUESTION, EXIT_QUESTION}));
  // Input is shown upper-cased; 8 + 2 is column 9 plus the two extra bytes of the 3-byte frame
  // character in column 1.
  EXPECT_EQ(headless.screen.rowText(7).substr(8 + 2, 14), "JOHN Q. PUBLIC");
  EXPECT_EQ(headless.screen.rowText(17).substr(74, 7), "  95.00");
  // The cursor is back in the form, on the Name row.
  EXPECT_EQ(headless.screen.cursor().row, 7);
  EXPECT_EQ(promptShown(headless.screen), "");  // no stale question while editing
  EXPECT_EQ(headless.printer.printed, "");
}

TEST_F(EnrolDialogue, FixItNowReturnsToTheFormAndNoGoesToTheExitQuestion) {
  typeFullOrder();
  keyboard.scriptText("ny");  // not correct, fix it
  keyboard.script({platform::keys::ESC_KEY});
  keyboard.scriptText("nny");  // not correct, don't fix, exit
  ASSERT_TRUE(run());
  EXPECT_EQ(trail.prompts, (std::vector<std::string>{IS_THIS_CORRECT, FIX_IT, IS_THIS_CORRECT,
                                                     FIX_IT, EXIT_QUESTION}));
  EXPECT_EQ(headless.printer.printed, "");
}

TEST_F(EnrolDialogue, BothDisksTickedAndEscInTheSecondBoxPrints525Inch) {
  pressDown(keyboard, 6);
  keyboard.scriptText("xx ");  // both boxes; leaving the 3.5 box: message, a key, back to 7
  // Down to the 3.5 box and Esc there: the message again, a key, and the form ends.
  keyboard.script({platform::keys::DOWN, platform::keys::ESC_KEY, platform::charKey(' ')});
  keyboard.scriptText("yy ny");
  ASSERT_TRUE(run());
  EXPECT_EQ(trail.prompts.front(), "Check only One Disk Type. / Strike Any Key To Continue.");
  // With both boxes ticked, the printout names the 5.25 inch disk.
  EXPECT_NE(headless.printer.printed.find("\n         Medium: 5.25 inch disk.\n"),
            std::string::npos);
}

TEST_F(EnrolDialogue, ANoProductOrderPrintsAZeroTotal) {
  // Esc leaves the form at once with nothing entered.
  keyboard.script({platform::keys::ESC_KEY});
  keyboard.scriptText("yy ny");
  ASSERT_TRUE(run());
  const std::string& printed = headless.printer.printed;
  // With nothing ticked, the total is zero, no payment type is named and the 3.5 inch medium is
  // printed.
  EXPECT_NE(printed.find("\n          \n         TOTAL               $   0.00\n"),
            std::string::npos);
  EXPECT_NE(printed.find("\n         Payment type: not chosen\n"), std::string::npos);
  EXPECT_NE(printed.find("\n         Medium: 3.5 inch disk.\n"), std::string::npos);
}

}  // namespace
