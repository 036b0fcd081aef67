/*
 * Checks the static order-form background: after drawOrderBackground paints a TextScreen, the
 * tests compare the frame rows and junctions, every label at its 1-based row and column, the empty
 * prompt area and the attribute of every cell. Cells are read back through cp437ToUtf8, so
 * expectations are written with Unicode box-drawing characters.
 */
#include "enrol/order_background.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace {

// The text of a row from a column on, as Unicode.
std::string from(const platform::TextScreen& screen, int row, int column, int length) {
  std::string text;
  // Columns are 1-based and length counts cells, each converted from its code page 437 byte to
  // UTF-8.
  for (int c = column; c < column + length; ++c) {
    text += platform::cp437ToUtf8(screen.cell(row, c).character);
  }
  return text;
}

class OrderBackground : public ::testing::Test {
 protected:
  void SetUp() override {
    // Colours other than bright white on black are set first, so the attribute test shows that the
    // drawing sets its own.
    screen.setColours(2, 4);
    enrol::drawOrderBackground(screen);
  }
  platform::TextScreen screen;
};

TEST_F(OrderBackground, EveryRowIsEightyCharacters) {
  for (const std::string& row : enrol::orderBackgroundRows()) {
    // size counts bytes, so each row must hold exactly one byte per screen cell.
    EXPECT_EQ(row.size(), 80u);
  }
}

// length copies of the double horizontal line, for comparing whole frame rows.
std::string rule(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    text += "═";
  }
  return text;
}

TEST_F(OrderBackground, FrameRows) {
  const std::string rule78 = rule(78);
  const std::string rule42 = rule(42);
  const std::string rule35 = rule(35);
  EXPECT_EQ(screen.rowText(1), "╔" + rule78 + "╗");
  EXPECT_EQ(screen.rowText(3), "╠" + rule78 + "╣");
  // Row 6 splits at column 44: 42 rules lie between the left edge in column 1 and the tee.
  EXPECT_EQ(screen.rowText(6), "╠" + rule42 + "╦" + rule35 + "╣");
  EXPECT_EQ(screen.rowText(24), "╚" + rule42 + "╩" + rule35 + "╝");
  EXPECT_EQ(from(screen, 9, 43, 3), " ╠═");
  EXPECT_EQ(from(screen, 9, 79, 2), "═╣");
  EXPECT_EQ(from(screen, 18, 1, 2), "║ ");
  EXPECT_EQ(from(screen, 18, 44, 2), "╠═");
  EXPECT_EQ(from(screen, 21, 1, 44), "╠" + rule42 + "╣");
  EXPECT_EQ(from(screen, 21, 80, 1), "║");
  // On these rows the frame bars stand at columns 1, 44 and 80.
  for (int row : {7, 12, 16, 22, 23}) {
    EXPECT_EQ(from(screen, row, 1, 1), "║") << row;
    EXPECT_EQ(from(screen, row, 44, 1), "║") << row;
    EXPECT_EQ(from(screen, row, 80, 1), "║") << row;
  }
}

TEST_F(OrderBackground, PromptAreaIsEmpty) {
  // Columns 2 to 43 of rows 22 and 23 are where promptShown reads prompts, so they must start
  // blank.
  EXPECT_EQ(from(screen, 22, 2, 42), std::string(42, ' '));
  EXPECT_EQ(from(screen, 23, 2, 42), std::string(42, ' '));
}

struct Placed {
  int row;
  int column;
  std::string text;
};

TEST_F(OrderBackground, TextsAtTheirColumns) {
  const Placed placed[] = {
      {2, 19, " Corvane Software Registration Form "},
      {4, 3, "To register your software, please fill in the form below. When you're"},
      {5, 3, "finished, hit ESC to print your registration form or return to the menu."},
      {7, 3, "Name: "},
      {8, 3, "Addr: "},
      {9, 3, "City: "},
      {10, 3, "State: "},
      {11, 3, "Zip: "},
      {11, 19, "Country: "},
      {13, 3, "Type of Disk:  ( ) 5.25   ( ) 3.5"},
      {15, 3, "Payment by ( ) Check/MO ( ) Visa ( ) MC"},
      {17, 3, "Card No: "},
      {17, 16, "-"},
      {17, 21, "-"},
      {17, 26, "-"},
      {19, 3, "Expiration Date: "},
      {19, 22, "/"},
      {7, 46, "Please put an X in the box for"},
      {8, 46, "each program you wish to register."},
      {10, 45, "   Galloway 4         $30"},
      {11, 45, "   Tailor Handicapper $75"},
      {12, 45, "   Whippet            $30"},
      {13, 45, "   Sulky              $30"},
      {14, 45, "   Video Pontoon      $30"},
      {15, 45, "   Diamond Statbook   $30"},
      {17, 46, "Total Registration Fee: $"},
      {17, 75, "."},
      {19, 46, "Send Your Registration Form To:"},
      {20, 50, "Corvane Software"},
      {21, 48, "1207 Harrow Lane, P.O. Box 4471"},
      {22, 48, "Maple Falls, OR 97399"},
      {23, 48, "Telephone (503) 555-0142"},
  };
  // Lengths come from the expected text; all of it is ASCII, so its bytes equal cells.
  for (const Placed& p : placed) {
    EXPECT_EQ(from(screen, p.row, p.column, static_cast<int>(p.text.size())), p.text)
        << "row " << p.row << " column " << p.column;
  }
}

TEST_F(OrderBackground, BrightWhiteOnBlackEverywhereAndRow25Cleared) {
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      // ASSERT stops at the first wrong cell instead of reporting up to 2000 failures.
      ASSERT_EQ(screen.cell(row, column).attribute, platform::makeAttribute(15, 0))
          << "row " << row << " column " << column;
    }
  }
  // Row 25 holds only blanks.
  EXPECT_EQ(screen.rowText(25), std::string(80, ' '));
}

}  // namespace
