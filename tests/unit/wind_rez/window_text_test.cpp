/*
 * Tests PRINTW, COLRWIND, LINEW and printCore's hot letter on a plain single-framed window,
 * checking where the text and dividers land on the screen.
 */
#include "wind_rez/window_text.h"

#include <string>

#include "support/screen_expect.h"
#include "support/window_fixture.h"

namespace {

// A single frame at row 5, column 10, 20 wide and 6 high: 18 inside columns (11-28) and
// text rows 1-5, row 5 being the bottom frame row.
struct WindowText : WindowTest {
  void SetUp() override {
    WindowTest::SetUp();
    open(1, "", 5, 10, 20, 6, 0x1F, 1);
  }
};

TEST_F(WindowText, TextEndingOnTheLastInsideColumnIsAccepted) {
  // Text row r and column c land on screen row 5 + r and column 10 + c, so 18 characters from
  // column 1 fill columns 11-28 exactly.
  windows::PRINTW(lib, "abcdefghijklmnopqr", 1, 1);
  EXPECT_TRUE(rowTextAt(host.screen, 6, 10, "│abcdefghijklmnopqr│"));
  windows::PRINTW(lib, "z", 2, 18);
  EXPECT_TRUE(rowTextAt(host.screen, 7, 28, "z│"));

  // WINDERR waits for a key before ending, so one is scripted; a 19th character would fall on the
  // right frame column.
  host.keyboard.script({platform::charKey(' ')});
  EXPECT_EQ(exitStatusOf([&] { windows::PRINTW(lib, "abcdefghijklmnopqrs", 1, 1); }), 1);
  // The error text is 57 characters long, so the box is 62 wide from column (75 - 57) / 2 = 9, and
  // the text starts at column 11 of row 13.
  EXPECT_TRUE(rowTextAt(host.screen, 13, 11, "ERROR 11"));
}

TEST_F(WindowText, BottomFrameRowTakesTextAndTheTopFrameRowDoesNot) {
  windows::PRINTW(lib, "foot", 5, 2);
  EXPECT_TRUE(rowTextAt(host.screen, 10, 10, "└─foot"));

  host.keyboard.script({platform::charKey(' ')});
  // Text row 6 is screen row 11, one row below the bottom frame row.
  EXPECT_EQ(exitStatusOf([&] { windows::PRINTW(lib, "head", 6, 1); }), 1);
}

TEST_F(WindowText, EmptyTextWritesNothingEvenWhereNoTextCouldGo) {
  const std::vector<platform::Cell> before = allCells(host.screen);
  // Row 99 and column -5 lie outside the window, yet empty text is expected to leave the screen
  // alone without raising an error.
  windows::PRINTW(lib, "", 99, -5);
  EXPECT_TRUE(sameCells(before, host.screen));
}

TEST_F(WindowText, ColumnHundredCentresInTheInside) {
  const struct {
    std::string text;
    int column;
  } cases[] = {
      {"ab", 19},   // 1 + (18 - 2) / 2 = 9
      {"abc", 18},  // 1 + 15 / 2 = 8
      {std::string(16, 'x'), 12},
      {std::string(17, 'y'), 11},  // no longer shorter than width - 3: column 1
      {std::string(18, 'z'), 11},
  };
  for (const auto& c : cases) {
    windows::PRINTW(lib, c.text, 3, 100);
    EXPECT_TRUE(rowTextAt(host.screen, 8, c.column, c.text)) << c.text;
    // The cell before the text is blank inside the window, or the frame's vertical character 179
    // when the text starts at column 1.
    EXPECT_EQ(host.screen.cell(8, c.column - 1).character, c.column == 11 ? 179 : ' ');
    windows::PRINTW(lib, std::string(18, ' '), 3, 1);
  }
}

TEST_F(WindowText, TextTakesTheWindowsAttributeAndColrwindChangesIt) {
  windows::PRINTW(lib, "one", 1, 1);
  // Only the low byte of the value is expected to be kept, and only text printed afterwards takes
  // the new attribute.
  windows::COLRWIND(lib, 0x14E);
  windows::PRINTW(lib, "two", 2, 1);
  EXPECT_TRUE(attributeRunAt(host.screen, 6, 11, 3, 0x1F));
  EXPECT_TRUE(attributeRunAt(host.screen, 7, 11, 3, 0x4E));
  EXPECT_EQ(lib.windowTable[1].attribute, 0x4E);
  EXPECT_EQ(lib.windowTable[1].openingAttribute, 0x1F);
}

TEST_F(WindowText, HotLetterHidesTheAtSignBehindItOnlyWithTwoCharactersToFollow) {
  const struct {
    const char* text;
    int hotPosition;
    const char* shown;
  } cases[] = {
      {"xA@b", 2, "xAb "},
      {"xA@", 2, "xA@ "},
      {"xAb@", 2, "xAb@"},
      {"xA@b", 9, "xA@b"},  // past the end: no hot letter
  };
  for (const auto& c : cases) {
    // Four blanks are written first, so a blank shows in the fourth column wherever dropping the
    // "@" shortened the text.
    windows::PRINTW(lib, "    ", 2, 1);
    // The letter at position 2 takes 0x4E. The "@" after it is dropped, and the rest shifted left,
    // only when "@" and one more character follow that letter.
    EXPECT_TRUE(windows::printCore(lib, c.text, 2, 1, c.hotPosition, 0x4E));
    EXPECT_TRUE(rowTextAt(host.screen, 7, 11, c.shown)) << c.text;
    EXPECT_EQ(host.screen.cell(7, 12).attribute, c.hotPosition == 2 ? 0x4E : 0x1F) << c.text;
    EXPECT_EQ(host.screen.cell(7, 13).attribute, 0x1F) << c.text;
  }
}

TEST_F(WindowText, DividerSpansTheFrameInEachStyle) {
  const struct {
    int code;
    int lineStyle;
    const char* left;
    const char* middle;
    const char* right;
  } cases[] = {
      {0, 0, " ", " ", " "}, {0, 1, " ", "─", " "}, {0, 2, " ", "═", " "},
      {1, 0, "│", " ", "│"}, {1, 1, "├", "─", "┤"}, {1, 2, "╞", "═", "╡"},
      {2, 0, "║", " ", "║"}, {2, 1, "╟", "─", "╢"}, {2, 2, "╠", "═", "╣"},
  };
  for (const auto& c : cases) {
    // Each case reopens number 1 over the last one. COLRWIND then sets the attribute in which the
    // divider on text row 4 (screen row 9) is drawn across all 20 frame columns.
    open(1, "", 5, 10, 20, 6, 0x1F, c.code);
    windows::COLRWIND(lib, 0x2A);
    windows::LINEW(lib, 4, c.lineStyle);
    std::string line = c.left;
    for (int i = 0; i < 18; ++i) {
      line += c.middle;
    }
    line += c.right;
    EXPECT_TRUE(rowTextAt(host.screen, 9, 10, line)) << c.code << "/" << c.lineStyle;
    EXPECT_TRUE(attributeRunAt(host.screen, 9, 10, 20, 0x2A));
  }
}

}  // namespace
