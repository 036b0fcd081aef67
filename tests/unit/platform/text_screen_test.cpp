/*
 * Checks the in-memory text grid. Writing runs on from one row into the next and stops at the last
 * cell instead of scrolling. Colour numbers pack into an attribute byte. A saved block restores
 * the cells it covered. Every drawing call records which columns of each row changed, until
 * takeChanges hands them over and resets them. The last test checks that each code-page byte from
 * 1 to 255 survives the trip to Unicode and back and has a printable ASCII fallback.
 */
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/cp437.h"

TEST(TextScreen, WritesRunOnAndNeverScroll) {
  platform::TextScreen screen;
  // Foreground 15 on background 1 gives the attribute 0x1F, which is checked on the cell the text
  // ran on to.
  screen.setColours(15, 1);
  screen.moveCursor(1, 79);
  screen.writeText("abc");
  EXPECT_EQ(screen.cell(1, 80).character, 'b');
  EXPECT_EQ(screen.cell(2, 1).character, 'c');
  EXPECT_EQ(screen.cell(2, 1).attribute, 0x1F);
  // At row 25, x lands in column 79 and y in column 80, and z has no cell left to go to.
  screen.moveCursor(25, 79);
  screen.writeText("xyz");
  EXPECT_EQ(screen.cell(25, 80).character, 'y');
  EXPECT_EQ(screen.cell(1, 1).character, ' ') << "nothing may scroll or wrap to the top";
}

TEST(TextScreen, AttributesFromColourNumbers) {
  // The background goes in the high nibble and the foreground in the low nibble.
  EXPECT_EQ(platform::makeAttribute(15, 1), 0x1F);
  EXPECT_EQ(platform::makeAttribute(16, 7), 0xF0) << "foreground 16 is black, blinking";
  EXPECT_EQ(platform::makeAttribute(1, 15), 0x71) << "bright backgrounds stand in as light grey";
  // Foregrounds 0 and 16 both give black; they differ only in the 0x80 bit, compare 0x70 with 0xF0
  // above.
  EXPECT_EQ(platform::makeAttribute(0, 7), 0x70);
}

TEST(TextScreen, BlocksCopyBackExactly) {
  platform::TextScreen screen;
  screen.moveCursor(3, 5);
  screen.writeText("window");
  // The whole screen is copied so that the final comparison covers every row, not only the block.
  const platform::TextScreen before = screen;
  // The block spans rows 2 to 3 and columns 4 to 10, and writeBlock puts it back with its top-left
  // cell at row 2, column 4.
  const platform::CellBlock saved = screen.readBlock(2, 4, 3, 10);
  screen.setColours(0, 7);
  screen.moveCursor(3, 4);
  screen.writeText("##########");
  screen.writeBlock(2, 4, saved);
  for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
    EXPECT_EQ(screen.rowText(row), before.rowText(row));
  }
  // This compares a whole Cell, not only the row's text.
  EXPECT_EQ(screen.cell(3, 5), before.cell(3, 5));
}

// Each way of drawing records the cells it wrote, and taking the record empties it.
TEST(TextScreen, RecordsTheCellsWrittenRowByRow) {
  // Each case has a name, a drawing function and the column range expected for each row it
  // changes.
  struct Case {
    const char* name;
    void (*draw)(platform::TextScreen&);
    std::vector<std::pair<int, platform::ColumnRange>> changed;  // rows not named: none
  };
  const Case cases[] = {
      {"nothing", [](platform::TextScreen&) {}, {}},
      {"a cell",
       [](platform::TextScreen& s) {
         s.setCell(4, 7, platform::Cell{'x', 0x07});
       },
       {{4, {7, 7}}}},
      {"two cells widen the range",
       [](platform::TextScreen& s) {
         s.setAttribute(4, 9, 0x70);
         // Changes in one row merge into a single span that covers them all, so columns 9 and 3
         // give 3 to 9; attribute-only writes count too.
         s.setCell(4, 3, platform::Cell{'x', 0x07});
       },
       {{4, {3, 9}}}},
      {"text running on into the next row",
       [](platform::TextScreen& s) {
         s.moveCursor(2, 78);
         // The text fills columns 78 to 80 of row 2, and d runs on to row 3, column 1.
         s.writeText("abcd");
       },
       {{2, {78, 80}}, {3, {1, 1}}}},
      {"a block",
       [](platform::TextScreen& s) {
         // Part of this 3 by 3 block lies off the grid; only columns 79 to 80 of rows 24 and 25
         // are written and recorded.
         s.writeBlock(24, 79, platform::CellBlock{3, 3, std::vector<platform::Cell>(9)});
       },
       {{24, {79, 80}}, {25, {79, 80}}}},
      {"outside the grid", [](platform::TextScreen& s) { s.setCell(26, 1, platform::Cell{}); }, {}},
      {"moving the cursor changes no cell",
       [](platform::TextScreen& s) { s.moveCursor(9, 9); },
       {}},
  };
  for (const Case& c : cases) {
    platform::TextScreen screen;
    // A new screen starts with every row marked whole, so this first take also starts each case
    // from an empty record.
    const platform::ScreenChanges atStart = screen.takeChanges();
    EXPECT_EQ(atStart[0], (platform::ColumnRange{1, platform::SCREEN_COLUMNS}))
        << "a new grid is all new";
    c.draw(screen);
    // Rows the case does not name keep the value-initialised range, which is what takeChanges
    // gives for an untouched row.
    platform::ScreenChanges expected{};
    for (const auto& [row, range] : c.changed) {
      expected[static_cast<std::size_t>(row - 1)] = range;
    }
    EXPECT_EQ(screen.takeChanges(), expected) << c.name;
    // A second take finds nothing, so taking the record empties it.
    EXPECT_EQ(screen.takeChanges(), platform::ScreenChanges{}) << c.name;
  }
  platform::TextScreen screen;
  screen.takeChanges();
  screen.clear();
  EXPECT_EQ(screen.takeChanges()[platform::SCREEN_ROWS - 1],
            (platform::ColumnRange{1, platform::SCREEN_COLUMNS}));
}

TEST(Cp437, MapsEveryCodeBothWays) {
  // Code 0 is left out because it is shown as a space, and a space maps back to its own code, not
  // to 0.
  for (int code = 1; code < 256; ++code) {
    const auto back =
        platform::unicodeToCp437(platform::cp437ToUnicode(static_cast<std::uint8_t>(code)));
    ASSERT_TRUE(back.has_value()) << code;
    EXPECT_EQ(*back, code) << code;
    const char ascii = platform::cp437ToAscii(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(ascii >= 32 && ascii < 127) << code;
  }
  EXPECT_EQ(platform::cp437ToUtf8(0xC9), "╔");
  EXPECT_EQ(platform::cp437ToUtf8(0xAF), "»");
  EXPECT_EQ(platform::cp437ToUtf8(0x18), "↑");
  EXPECT_EQ(platform::cp437ToUtf8(0x00), " ");
  EXPECT_EQ(platform::cp437ToAscii(0xC4), '-');
  EXPECT_EQ(platform::cp437ToAscii(0xBA), '|');
  EXPECT_EQ(platform::cp437ToAscii(0xC9), '+');
  // A character the code page does not hold gives no value.
  EXPECT_FALSE(platform::unicodeToCp437(U'€').has_value());
}
