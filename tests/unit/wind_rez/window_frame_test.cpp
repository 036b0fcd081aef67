/*
 * Checks how windows are framed on the screen, opened through the fixture's open helper or
 * OPENWIND. The frame code's units digit picks the frame style (0 blank, 1 single, 2 double), its
 * tens digit a shadow type and its hundreds digit a title line with a divider under it; the window
 * record then covers the shadow too. Shadows change only the attribute of the cells they cover,
 * titles are cut to the inside width and centred when they start with @, and top and left of 100
 * centre the window.
 */
#include <set>
#include <utility>

#include "support/screen_expect.h"
#include "support/window_fixture.h"
#include "wind_rez/window_text.h"

namespace {

using WindowFrame = WindowTest;

TEST_F(WindowFrame, SingleFrameWithShadowBelowRight) {
  paintBackground();
  // Read before opening, so the test can show that the shadow keeps this cell's character.
  const platform::Cell underShadow = host.screen.cell(7, 30);
  open(1, "", 5, 10, 20, 6, 0x1F, 11);

  EXPECT_TRUE(rowTextAt(host.screen, 5, 10, "┌──────────────────┐"));
  for (int row = 6; row <= 9; ++row) {
    EXPECT_TRUE(rowTextAt(host.screen, row, 10, "│                  │")) << row;
  }
  EXPECT_TRUE(rowTextAt(host.screen, 10, 10, "└──────────────────┘"));
  for (int row = 5; row <= 10; ++row) {
    EXPECT_TRUE(attributeRunAt(host.screen, row, 10, 20, 0x1F));
  }
  // The shadow keeps the characters under it and darkens them only.
  EXPECT_EQ(host.screen.cell(7, 30), (platform::Cell{underShadow.character, 8}));
  // The bottom shadow row 11 starts two columns right of the frame's left edge and runs 20 columns
  // to 31; the side shadow starts one row below the top, so (5,30) is untouched and (6,32) lies
  // beyond its two columns.
  EXPECT_TRUE(attributeRunAt(host.screen, 11, 12, 20, 8));
  EXPECT_NE(host.screen.cell(5, 30).attribute, 8);
  EXPECT_NE(host.screen.cell(11, 11).attribute, 8);
  EXPECT_NE(host.screen.cell(6, 32).attribute, 8);

  // Width 20 plus two shadow columns gives 22, and height 6 plus one shadow row gives 7.
  const windows::WindowRecord expected{5, 10, 22, 7, 0x1F, 0x1F, 11, 1};
  EXPECT_EQ(lib.windowTable[1], expected);
  EXPECT_EQ(lib.state.activeWindow, 1);
}

TEST_F(WindowFrame, EachFrameStyleHasItsCornersAndLines) {
  const struct {
    int code;
    const char* top;
    const char* middle;
    const char* bottom;
  } cases[] = {
      {0, "      ", "      ", "      "},
      {1, "┌────┐", "│    │", "└────┘"},
      {2, "╔════╗", "║    ║", "╚════╝"},
  };
  for (const auto& c : cases) {
    host.screen.setColours(7, 0);
    host.screen.clear();
    // This x lies inside the window, so even frame style 0 must blank it.
    host.screen.setCell(3, 3, platform::Cell{'x', 0x07});
    open(4, "", 2, 2, 6, 3, 0x70, c.code);
    EXPECT_TRUE(rowTextAt(host.screen, 2, 2, c.top)) << c.code;
    EXPECT_TRUE(rowTextAt(host.screen, 3, 2, c.middle)) << c.code;
    EXPECT_TRUE(rowTextAt(host.screen, 4, 2, c.bottom)) << c.code;
    EXPECT_TRUE(attributeRunAt(host.screen, 3, 2, 6, 0x70)) << c.code;
  }
}

TEST_F(WindowFrame, EachShadowTypeDarkensItsOwnCells) {
  // A window of 10 columns and 5 rows at row 8, column 20.
  struct Span {
    int row;
    int from;
    int to;
  };
  // For the window on rows 8 to 12 and columns 20 to 29, type 1 shades columns 30 and 31 on rows 9
  // to 12 and row 13 from column 22 to 31; the other types mirror this to the left, above, or
  // both.
  const struct {
    int type;
    Span side;  // two columns on rows row..to
    Span line;
  } cases[] = {
      {1, {9, 30, 12}, {13, 22, 31}},
      {2, {9, 18, 12}, {13, 18, 27}},
      {3, {8, 18, 11}, {7, 18, 27}},
      {4, {8, 30, 11}, {7, 22, 31}},
  };
  for (const auto& c : cases) {
    host.screen.setColours(7, 0);
    host.screen.clear();
    // The shadow type goes in the tens digit, with a double frame in the units.
    open(3, "", 8, 20, 10, 5, 0x1E, c.type * 10 + 2);

    std::set<std::pair<int, int>> expected;
    for (int row = c.side.row; row <= c.side.to; ++row) {
      expected.insert({row, c.side.from});
      expected.insert({row, c.side.from + 1});
    }
    for (int column = c.line.from; column <= c.line.to; ++column) {
      expected.insert({c.line.row, column});
    }
    std::set<std::pair<int, int>> shaded;
    for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
      for (int column = 1; column <= platform::SCREEN_COLUMNS; ++column) {
        if (host.screen.cell(row, column).attribute == 8) {
          shaded.insert({row, column});
        }
      }
    }
    EXPECT_EQ(shaded, expected) << "shadow type " << c.type;
    EXPECT_EQ(host.screen.cell(8, 20).character, 201) << "the frame stays put";
    windows::CLOSWIND(lib, 3, true);
  }
}

TEST_F(WindowFrame, TitleLineSitsAboveADividerAndTextStartsUnderIt) {
  // Code 101 gives a single frame with a title line: the title on row 4 and a divider on row 5
  // joined to the side lines.
  open(2, "HEADER", 3, 1, 80, 7, 31, 101);
  EXPECT_TRUE(rowTextAt(host.screen, 3, 1, "┌──"));
  EXPECT_TRUE(rowTextAt(host.screen, 4, 1, "│HEADER   "));
  EXPECT_TRUE(rowTextAt(host.screen, 5, 1, "├─────"));
  EXPECT_TRUE(rowTextAt(host.screen, 5, 79, "─┤"));
  // The working area starts at the divider row, so PRINTW's row 1 lands on screen row 6, and its
  // column 1 on column 2 inside the frame.
  EXPECT_EQ(lib.state.working.top, 5);
  EXPECT_EQ(lib.state.working.rows, 5);

  windows::PRINTW(lib, "first", 1, 1);
  EXPECT_TRUE(rowTextAt(host.screen, 6, 2, "first"));
}

TEST_F(WindowFrame, TitleDividerMatchesTheFrame) {
  const struct {
    int code;
    const char* divider;
  } cases[] = {{100, "     "}, {101, "├───┤"}, {102, "╠═══╣"}, {122, "╠═══╣"}};
  for (const auto& c : cases) {
    host.screen.setColours(7, 0);
    host.screen.clear();
    open(6, "T", 8, 40, 5, 5, 0x70, c.code);
    EXPECT_TRUE(rowTextAt(host.screen, 10, 40, c.divider)) << c.code;
    windows::CLOSWIND(lib, 6, true);
  }
}

TEST_F(WindowFrame, WindowWithTitleLineAndFiveRowsHasOneTextRow) {
  open(5, "Menu", 4, 4, 20, 5, 0x70, 101);
  // Rows 4 to 8 hold the frame, title, divider, one text row at 7 and the bottom frame at 8, yet
  // working.rows is 3, the height less two.
  EXPECT_EQ(lib.state.working.rows, 3);
  windows::PRINTW(lib, "only", 1, 1);
  EXPECT_TRUE(rowTextAt(host.screen, 7, 5, "only"));
  EXPECT_TRUE(rowTextAt(host.screen, 8, 4, "└"));
}

// The inside width is 20 - 2 = 18. Centring ABC leaves 15 columns: 7 before and 8 after. Longer
// titles keep their first 18 characters, with or without @. With a title line (122) the title sits
// on the row under the top frame.
TEST_F(WindowFrame, TitlesAreCentredWithAtSignAndCutToTheInsideWidth) {
  const struct {
    const char* title;
    int code;
    int row;
    const char* shown;  // from the left frame column
  } cases[] = {
      {"@ABC", 1, 5, "┌───────ABC────────┐"},
      {"ABC", 1, 5, "┌ABC───────────────┐"},
      {"0123456789abcdefghijXYZ", 1, 5, "┌0123456789abcdefgh┐"},
      {"@0123456789abcdefghijXYZ", 1, 5, "┌0123456789abcdefgh┐"},
      {"@Name", 122, 6, "║       Name       ║"},
  };
  for (const auto& c : cases) {
    host.screen.setColours(7, 0);
    host.screen.clear();
    open(7, c.title, 5, 10, 20, 6, 0x70, c.code);
    EXPECT_TRUE(rowTextAt(host.screen, c.row, 10, c.shown)) << c.title;
    windows::CLOSWIND(lib, 7, true);
  }
}

TEST_F(WindowFrame, HundredCentresTheWindowWithoutTellingTheCaller) {
  int top = 100;
  int left = 100;
  // The 20 by 5 window lands with its corner at row 11, column 31, leaving 10 rows above and below
  // and 30 columns on each side; top and left still hold 100 afterwards.
  windows::OPENWIND(lib, 1, "", top, left, 20, 5, 0x70, 1);
  EXPECT_TRUE(rowTextAt(host.screen, 11, 31, "┌"));
  EXPECT_TRUE(rowTextAt(host.screen, 15, 50, "┘"));
  EXPECT_EQ(top, 100);
  EXPECT_EQ(left, 100);

  // 80 by 24 leaves no room to centre sideways and one spare row, which goes below, so the frame
  // fills rows 1 to 24.
  windows::OPENWIND(lib, 2, "", top, left, 80, 24, 0x70, 2);
  EXPECT_TRUE(rowTextAt(host.screen, 1, 1, "╔"));
  EXPECT_TRUE(rowTextAt(host.screen, 24, 80, "╝"));
}

}  // namespace
