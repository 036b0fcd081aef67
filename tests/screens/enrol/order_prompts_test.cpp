/*
 * Checks the two-line prompt area: where `showPrompt` places each line on rows 22 and 23, its
 * colours, the beep and the cursor. It also covers what `clearPrompt` and `clearStatusLine` blank,
 * how `readYesNo` waits for an answer, and the seven-character money picture. The `Prompts`
 * fixture keeps a headless platform and a `text` helper for reading screen cells.
 */
#include "enrol/order_prompts.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_platform.h"

namespace {

class Prompts : public ::testing::Test {
 protected:
  platform::HeadlessPlatform headless{"."};
  platform::TextScreen& screen = headless.screen;

  // Takes 1-based screen columns, as the prompt code uses them, and converts them to a 0-based
  // offset into `rowText`.
  std::string text(int row, int column, int length) {
    return screen.rowText(row).substr(static_cast<std::size_t>(column - 1),
                                      static_cast<std::size_t>(length));
  }
};

// Each line is written with one blank on either side, so a line whose text starts at column 7 is
// read from column 6, 29 characters wide.
TEST_F(Prompts, LinesStandAtIntOfFortyTwoLessLengthOverTwoWithABeep) {
  enrol::showPrompt(headless.platform, "Be Sure Printer Is On Line.", "Strike Any Key to Print.");
  // 27 characters: INT(15 / 2) = 7; 24 characters: column 9.
  EXPECT_EQ(text(22, 6, 29), " Be Sure Printer Is On Line. ");
  EXPECT_EQ(text(23, 8, 26), " Strike Any Key to Print. ");
  // The prompt text is bright white on black, one beep is sounded, and the cursor is hidden.
  EXPECT_EQ(screen.cell(22, 7).attribute, platform::makeAttribute(15, 0));
  EXPECT_EQ(headless.sound.beeps, 1);
  EXPECT_FALSE(screen.cursor().visible);
}

TEST_F(Prompts, AShortSecondLineAndAnEmptyOne) {
  enrol::showPrompt(headless.platform, "Is This Correct? (Y/N)", " ");
  EXPECT_EQ(text(22, 9, 24), " Is This Correct? (Y/N) ");  // 22 characters: column 10
  EXPECT_EQ(screen.cell(23, 20).character, ' ');           // " ": column INT(41 / 2) = 20
  // After the one-blank second line, the cursor stands just past it at column 21.
  EXPECT_EQ(screen.cursor().column, 21);
  enrol::showPrompt(headless.platform, "x", "");
  EXPECT_EQ(screen.cursor().row, 23);
  EXPECT_EQ(screen.cursor().column, 20);  // an empty line counts as two wide
}

TEST_F(Prompts, ANewPromptClearsTheOldOneButNotTheFrame) {
  // Columns 1 and 44 act as a frame. They must survive both a new prompt and a clear.
  for (int row : {22, 23}) {
    screen.setCell(row, 1, platform::Cell{'|', 0x0F});
    screen.setCell(row, 44, platform::Cell{'|', 0x0F});
  }
  enrol::showPrompt(headless.platform, "Print The Registration Form? (Y/N)",
                    "Print Another Copy? (Y/N)");
  // The shorter new prompt blanks what the longer old one left on both rows. Its second line of
  // one blank leaves row 23 empty inside the frame.
  enrol::showPrompt(headless.platform, "Fix It Now? (Y/N)", " ");
  // 17 characters: column 12.
  EXPECT_EQ(text(22, 1, 44), "|          Fix It Now? (Y/N)               |");
  EXPECT_EQ(text(23, 1, 44), "|" + std::string(42, ' ') + "|");
  enrol::clearPrompt(screen);
  EXPECT_EQ(text(22, 1, 44), "|" + std::string(42, ' ') + "|");
  // A cleared prompt area goes back to light grey on black.
  EXPECT_EQ(screen.cell(22, 2).attribute, platform::makeAttribute(7, 0));
}

TEST_F(Prompts, ClearStatusLineBlanks78CellsOfRow25InLightGrey) {
  // Filling the row in black on light grey shows that the clear uses its own colour, not the
  // current one.
  screen.setColours(0, 7);
  screen.moveCursor(25, 1);
  screen.writeText(std::string(80, '*'));
  enrol::clearStatusLine(screen);
  // Only columns 1 to 78 are blanked; columns 79 and 80 keep their '*'.
  EXPECT_EQ(screen.rowText(25), std::string(78, ' ') + "**");
  EXPECT_EQ(screen.cell(25, 1).attribute, platform::makeAttribute(7, 0));
}

TEST_F(Prompts, ReadYesNoWaitsForYOrNInEitherCase) {
  enrol::OrderRecord order;
  // 'x', Esc and Down are ignored. Reading stops at the 'y', so no keys are left over.
  headless.keyboard.script({platform::charKey('x'), platform::keys::ESC_KEY, platform::keys::DOWN,
                            platform::charKey('y')});
  enrol::readYesNo(headless.keyboard, order);
  EXPECT_TRUE(order.yes);
  EXPECT_FALSE(order.no);
  EXPECT_EQ(headless.keyboard.keysLeft(), 0u);

  // Enter is ignored too, and an upper-case 'N' counts as no. Both flags are set on each call, so
  // the earlier yes is cleared.
  headless.keyboard.script({platform::keys::ENTER_KEY, platform::charKey('N')});
  enrol::readYesNo(headless.keyboard, order);
  EXPECT_FALSE(order.yes);
  EXPECT_TRUE(order.no);
}

TEST_F(Prompts, MoneyPicture) {
  // Amounts are right-aligned in seven characters with two decimals; a four-digit amount fills the
  // whole picture.
  EXPECT_EQ(enrol::moneyText(0), "   0.00");
  EXPECT_EQ(enrol::moneyText(95), "  95.00");
  EXPECT_EQ(enrol::moneyText(175), " 175.00");
  EXPECT_EQ(enrol::moneyText(1234.5f), "1234.50");
}

}  // namespace
