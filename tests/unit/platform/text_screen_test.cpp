#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/cp437.h"

TEST(TextScreen, WritesRunOnAndNeverScroll) {
  TextScreen screen;
  screen.setColours(15, 1);
  screen.moveCursor(1, 79);
  screen.writeText("abc");
  EXPECT_EQ(screen.cell(1, 80).character, 'b');
  EXPECT_EQ(screen.cell(2, 1).character, 'c');
  EXPECT_EQ(screen.cell(2, 1).attribute, 0x1F);
  screen.moveCursor(25, 79);
  screen.writeText("xyz");
  EXPECT_EQ(screen.cell(25, 80).character, 'y');
  EXPECT_EQ(screen.cell(1, 1).character, ' ') << "nothing may scroll or wrap to the top";
}

TEST(TextScreen, AttributesFromColourNumbers) {
  EXPECT_EQ(makeAttribute(15, 1), 0x1F);
  EXPECT_EQ(makeAttribute(16, 7), 0xF0) << "foreground 16 is black, blinking";
  EXPECT_EQ(makeAttribute(1, 15), 0x71) << "bright backgrounds stand in as light grey";
  EXPECT_EQ(makeAttribute(0, 7), 0x70);
}

TEST(TextScreen, BlocksCopyBackExactly) {
  TextScreen screen;
  screen.moveCursor(3, 5);
  screen.writeText("window");
  const TextScreen before = screen;
  const CellBlock saved = screen.readBlock(2, 4, 3, 10);
  screen.setColours(0, 7);
  screen.moveCursor(3, 4);
  screen.writeText("##########");
  screen.writeBlock(2, 4, saved);
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    EXPECT_EQ(screen.rowText(row), before.rowText(row));
  }
  EXPECT_EQ(screen.cell(3, 5), before.cell(3, 5));
}

// Each way of drawing records the cells it wrote, and taking the record empties it.
TEST(TextScreen, RecordsTheCellsWrittenRowByRow) {
  struct Case {
    const char* name;
    void (*draw)(TextScreen&);
    std::vector<std::pair<int, ColumnRange>> changed;  // rows not named: none
  };
  const Case cases[] = {
      {"nothing", [](TextScreen&) {}, {}},
      {"a cell",
       [](TextScreen& s) {
         s.setCell(4, 7, Cell{'x', 0x07});
       },
       {{4, {7, 7}}}},
      {"two cells widen the range",
       [](TextScreen& s) {
         s.setAttribute(4, 9, 0x70);
         s.setCell(4, 3, Cell{'x', 0x07});
       },
       {{4, {3, 9}}}},
      {"text running on into the next row",
       [](TextScreen& s) {
         s.moveCursor(2, 78);
         s.writeText("abcd");
       },
       {{2, {78, 80}}, {3, {1, 1}}}},
      {"a block",
       [](TextScreen& s) {
         s.writeBlock(24, 79, CellBlock{3, 3, std::vector<Cell>(9)});
       },
       {{24, {79, 80}}, {25, {79, 80}}}},
      {"outside the grid", [](TextScreen& s) { s.setCell(26, 1, Cell{}); }, {}},
      {"moving the cursor changes no cell", [](TextScreen& s) { s.moveCursor(9, 9); }, {}},
  };
  for (const Case& c : cases) {
    TextScreen screen;
    const ScreenChanges atStart = screen.takeChanges();
    EXPECT_EQ(atStart[0], (ColumnRange{1, SCREEN_COLUMNS})) << "a new grid is all new";
    c.draw(screen);
    ScreenChanges expected{};
    for (const auto& [row, range] : c.changed) {
      expected[static_cast<std::size_t>(row - 1)] = range;
    }
    EXPECT_EQ(screen.takeChanges(), expected) << c.name;
    EXPECT_EQ(screen.takeChanges(), ScreenChanges{}) << c.name;
  }
  TextScreen screen;
  screen.takeChanges();
  screen.clear();
  EXPECT_EQ(screen.takeChanges()[SCREEN_ROWS - 1], (ColumnRange{1, SCREEN_COLUMNS}));
}

TEST(Cp437, MapsEveryCodeBothWays) {
  for (int code = 1; code < 256; ++code) {
    const auto back = unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(code)));
    ASSERT_TRUE(back.has_value()) << code;
    EXPECT_EQ(*back, code) << code;
    const char ascii = cp437ToAscii(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(ascii >= 32 && ascii < 127) << code;
  }
  EXPECT_EQ(cp437ToUtf8(0xC9), "╔");
  EXPECT_EQ(cp437ToUtf8(0xAF), "»");
  EXPECT_EQ(cp437ToUtf8(0x18), "↑");
  EXPECT_EQ(cp437ToUtf8(0x00), " ");
  EXPECT_EQ(cp437ToAscii(0xC4), '-');
  EXPECT_EQ(cp437ToAscii(0xBA), '|');
  EXPECT_EQ(cp437ToAscii(0xC9), '+');
  EXPECT_FALSE(unicodeToCp437(U'€').has_value());
}
