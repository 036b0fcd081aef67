/*
 * Checks renderScreen, which compares a TextScreen with the ShownScreen record of what the
 * terminal already shows, appends the escape sequences and text that bring the terminal up to
 * date, and updates that record. Each WriterFixture flush feeds the output to a VirtualTerminal,
 * whose cells, cursor and flags are then compared with the grid. Small changes are pinned to exact
 * bytes; other tests cover cursor state, a disabled display, border colours, terminals of other
 * sizes and the capability settings. A randomised run must leave the terminal showing the grid
 * after every flush.
 */
#include "platform/terminal/screen_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/cp437.h"
#include "platform/screen_routines.h"
#include "virtual_terminal.h"

namespace {

// A grid on its way to a terminal of a given size, through the writer, with a
// virtual terminal standing in for the real one.
struct WriterFixture {
  // Starting from forgetShownScreen makes the first flush treat the terminal as unknown, so it
  // draws everything.
  explicit WriterFixture(int rows = SCREEN_ROWS, int columns = SCREEN_COLUMNS,
                         VirtualTerminal::Wrap wrap = VirtualTerminal::Wrap::Deferred,
                         WriterSettings writerSettings = {})
      : settings(writerSettings), terminal(rows, columns, wrap) {
    forgetShownScreen(shown, rows, columns);
  }

  // Returns the bytes sent so tests can match them exactly; an empty string means the writer found
  // nothing to change.
  std::string flush() {
    std::string out;
    renderScreen(out, shown, screen, settings);
    terminal.feed(out);
    return out;
  }

  // The terminal shows exactly the grid, in the styles of its attributes.
  void expectTerminalShowsGrid() const {
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
      for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
        const Cell& cell = screen.cell(row, column);
        const auto& shownCell = terminal.cell(row, column);
        // ASSERT stops at the first wrong cell instead of reporting every cell after it.
        ASSERT_EQ(shownCell.glyph, std::string(cp437ToUtf8(cell.character)))
            << "row " << row << " column " << column;
        ASSERT_EQ(shownCell.style, styleOf(cell.attribute, settings.colours))
            << "row " << row << " column " << column;
      }
    }
    // The writer must never lean on the terminal's automatic wrap, and the virtual terminal must
    // have collected nothing in unexpected.
    EXPECT_FALSE(terminal.leanedOnWrap);
    EXPECT_EQ(terminal.unexpected, "");
  }

  TextScreen screen;
  ShownScreen shown;
  WriterSettings settings;
  VirtualTerminal terminal;
};

// A coloured screen with a form field, as the dialogues draw them.
void drawForm(TextScreen& screen) {
  screen.setColours(15, 1);
  screen.clear();
  screen.moveCursor(3, 10);
  screen.writeText("Track Name:");
  screen.setColours(0, 7);
  screen.moveCursor(3, 22);
  screen.writeText("            ");
  // The cursor ends at the start of the field, row 3 column 22, where later tests expect the
  // writer to return it after drawing elsewhere.
  screen.moveCursor(3, 22);
}

TEST(ScreenWriter, FirstFlushDrawsTheWholeGridAndItsCursor) {
  WriterFixture f;
  drawForm(f.screen);
  f.flush();
  f.expectTerminalShowsGrid();
  EXPECT_EQ(f.terminal.cursorRow(), 3);
  EXPECT_EQ(f.terminal.cursorColumn(), 22);
  EXPECT_TRUE(f.terminal.cursorVisible);
}

TEST(ScreenWriter, UnchangedScreenSendsNothing) {
  WriterFixture f;
  drawForm(f.screen);
  f.flush();
  // The first flush recorded what it sent in shown, so an unchanged screen produces no output.
  EXPECT_EQ(f.flush(), "");
}

TEST(ScreenWriter, CharacterTypedIntoAColouredFieldCostsOneByte) {
  WriterFixture f;
  drawForm(f.screen);
  f.flush();
  // At the cursor, in the field's colours; the cursor moves on with the character.
  // The first one also brings the field's colours (the last cell drawn had the
  // screen's), the next ones are the character alone.
  f.screen.writeText("S");
  EXPECT_EQ(f.flush(), "\x1b[30;47mS");
  f.screen.writeText("a");
  EXPECT_EQ(f.flush(), "a");
  f.screen.writeText("r");
  EXPECT_EQ(f.flush(), "r");
  f.expectTerminalShowsGrid();
}

TEST(ScreenWriter, ChangedCellElsewhereAddsOnlyTheMovesAndTheStyle) {
  WriterFixture f;
  drawForm(f.screen);
  f.flush();
  f.screen.setCell(10, 40, Cell{'X', f.screen.cell(10, 40).attribute});
  // To the cell, the character (the style of the last cell drawn is still set), back
  // to the field.
  EXPECT_EQ(f.flush(), "\x1b[10;40HX\x1b[3;22H");
  f.screen.setCell(10, 41, Cell{'Y', 0x1E});
  EXPECT_EQ(f.flush(), "\x1b[10;41H\x1b[93mY\x1b[3;22H");
  f.expectTerminalShowsGrid();
}

TEST(ScreenWriter, NearbyUnchangedCellsAreRewrittenWhenThatIsShorterThanAMove) {
  WriterFixture f;
  f.screen.moveCursor(5, 1);
  f.screen.writeText("abcdef");
  // With the cursor hidden no closing cursor move is sent, so the output below is only the run
  // from B to D.
  f.screen.showCursor(false);
  f.flush();
  f.screen.setCell(5, 2, Cell{'B', 0x07});
  f.screen.setCell(5, 4, Cell{'D', 0x07});
  // "\x1b[C" would take 3 bytes; "c" takes 1.
  EXPECT_EQ(f.flush(), "\x1b[5;2HBcD");
}

TEST(ScreenWriter, CellAfterTheLastColumnIsAddressedExplicitly) {
  // Both wrap behaviours the virtual terminal models must end with x at the right edge and y at
  // the start of the next row.
  for (const auto wrap : {VirtualTerminal::Wrap::Deferred, VirtualTerminal::Wrap::Immediate}) {
    WriterFixture f(SCREEN_ROWS, SCREEN_COLUMNS, wrap);
    f.screen.showCursor(false);
    f.flush();
    f.screen.setCell(4, 80, Cell{'x', 0x07});
    f.screen.setCell(5, 1, Cell{'y', 0x07});
    const std::string out = f.flush();
    // After the character in column 80 the writer addresses row 5 directly rather than letting the
    // cursor wrap.
    EXPECT_NE(out.find("x\x1b[5H"), std::string::npos) << out;
    f.expectTerminalShowsGrid();
  }
}

// With eight colours the bright foreground of the form is sent as bold plus its base colour.
TEST(ScreenWriter, StylesFollowTheCapability) {
  WriterSettings eight;
  eight.colours = ColourCapability::Colours8;
  WriterFixture f(SCREEN_ROWS, SCREEN_COLUMNS, VirtualTerminal::Wrap::Deferred, eight);
  drawForm(f.screen);
  const std::string out = f.flush();
  EXPECT_NE(out.find("\x1b[1;37;44m"), std::string::npos) << out;  // bright white: bold
  f.expectTerminalShowsGrid();
}

// drawForm runs while the display is disabled, so the whole form must arrive in the one flush
// after it is enabled again.
TEST(ScreenWriter, NothingIsSentWhileTheDisplayIsOffThenAllChangesAtOnce) {
  WriterFixture f;
  f.flush();
  f.screen.setDisplayEnabled(false);
  drawForm(f.screen);
  EXPECT_EQ(f.flush(), "");
  f.screen.setDisplayEnabled(true);
  EXPECT_NE(f.flush(), "");
  f.expectTerminalShowsGrid();
}

// The first flush sets the default shape; after that, shape and visibility sequences appear only
// in the flush after a change, and showing the cursor again keeps the shape set while it was
// hidden.
TEST(ScreenWriter, CursorHidingAndShapeAreSentOnlyWhenTheyChange) {
  WriterSettings shapes;
  shapes.cursorShapes = true;
  WriterFixture f(SCREEN_ROWS, SCREEN_COLUMNS, VirtualTerminal::Wrap::Deferred, shapes);
  f.flush();
  EXPECT_EQ(f.terminal.cursorShape, 3);  // the underline of scan lines 6-7, blinking
  f.screen.setCursorShape(0, 7);
  EXPECT_EQ(f.flush(), "\x1b[1 q");
  f.screen.showCursor(false);
  EXPECT_EQ(f.flush(), "\x1b[?25l");
  EXPECT_EQ(f.flush(), "");
  f.screen.showCursor(true);
  f.flush();
  EXPECT_TRUE(f.terminal.cursorVisible);
  EXPECT_EQ(f.terminal.cursorShape, 1);
}

TEST(ScreenWriter, CursorBehindTheLastCellStaysOnIt) {
  WriterFixture f;
  f.screen.moveCursor(SCREEN_ROWS, 1);
  // 80 characters from column 1 leave the screen cursor past column 80; the terminal cursor still
  // lands on column 80 and stays visible.
  f.screen.writeText(std::string(80, '-'));  // the cursor ends past column 80
  f.flush();
  EXPECT_EQ(f.terminal.cursorRow(), 25);
  EXPECT_EQ(f.terminal.cursorColumn(), 80);
  EXPECT_TRUE(f.terminal.cursorVisible);
}

TEST(ScreenWriter, CursorOutsideTheGridIsHidden) {
  WriterFixture f;
  // Row 26 lies outside the grid, so the cursor is hidden rather than placed.
  f.screen.moveCursor(26, 1);
  f.flush();
  EXPECT_FALSE(f.terminal.cursorVisible);
}

TEST(ScreenWriter, LargerTerminalHasTheBorderColourAroundTheGrid) {
  // Runs with and without background colour erase, so both ways of filling the area outside the
  // grid are covered. Border 1 must show as background 44 and border 4 as 41, checked right of the
  // grid, below it and in the far corner.
  for (const bool erase : {true, false}) {
    WriterSettings settings;
    settings.backgroundColourErase = erase;
    WriterFixture f(30, 100, VirtualTerminal::Wrap::Deferred, settings);
    f.screen.setBorder(1);
    drawForm(f.screen);
    f.flush();
    f.expectTerminalShowsGrid();
    for (const auto& [row, column] : {std::pair{1, 81}, {25, 100}, {26, 1}, {30, 100}}) {
      EXPECT_EQ(f.terminal.cell(row, column).style.background, 44)
          << "erase " << erase << " row " << row << " column " << column;
    }
    // A new border colour repaints only the outside.
    f.screen.setBorder(4);
    f.flush();
    EXPECT_EQ(f.terminal.cell(30, 100).style.background, 41);
    EXPECT_EQ(f.terminal.cell(1, 81).style.background, 41);
    f.expectTerminalShowsGrid();
  }
}

TEST(ScreenWriter, SmallTerminalShowsANoticeUntilItIsLargeEnough) {
  // A 60 by 20 terminal cannot hold the grid, so the writer sends a notice naming the needed and
  // current sizes and hides the cursor.
  WriterFixture f(20, 60);
  drawForm(f.screen);
  const std::string notice = f.flush();
  EXPECT_NE(notice.find("Please enlarge the terminal to 80 x 25"), std::string::npos);
  EXPECT_NE(notice.find("(now 60 x 20)"), std::string::npos);
  EXPECT_FALSE(f.terminal.cursorVisible);
  EXPECT_EQ(f.flush(), "");  // the notice stands until the size changes

  // Models the terminal growing to 80 by 25: screen and shown record carry over, and
  // forgetShownScreen with the new size forces a full redraw.
  WriterFixture grown;
  grown.screen = f.screen;
  grown.shown = f.shown;
  forgetShownScreen(grown.shown, 25, 80);
  grown.flush();
  grown.expectTerminalShowsGrid();
}

TEST(ScreenWriter, NoticeIsCutToAVeryNarrowTerminal) {
  // On a 10 column terminal the notice keeps its first ten characters and sends nothing the
  // virtual terminal rejects.
  WriterFixture f(3, 10);
  const std::string notice = f.flush();
  EXPECT_NE(notice.find("Please enl"), std::string::npos);
  EXPECT_EQ(notice.find("Please enla"), std::string::npos);
  EXPECT_EQ(f.terminal.unexpected, "");
}

TEST(ScreenWriter, WithoutUnicodeFramesUseAsciiLookAlikes) {
  WriterSettings ascii;
  ascii.unicode = false;
  WriterFixture f(SCREEN_ROWS, SCREEN_COLUMNS, VirtualTerminal::Wrap::Deferred, ascii);
  f.flush();
  f.screen.moveCursor(2, 2);
  f.screen.writeText("\xc9\xcd\xbb");
  // With unicode off, frame characters written as code page bytes reach the terminal as the ASCII
  // run "+-+".
  EXPECT_NE(f.flush().find("+-+"), std::string::npos);
}

// Random drawing, flushed now and then: whatever the changes, the terminal ends up
// showing the grid, and it is never asked to wrap.
TEST(ScreenWriter, TerminalAlwaysEndsUpShowingTheGrid) {
  for (const auto wrap : {VirtualTerminal::Wrap::Deferred, VirtualTerminal::Wrap::Immediate}) {
    for (const auto capability :
         {ColourCapability::Mono, ColourCapability::Colours8, ColourCapability::Colours16}) {
      WriterSettings settings;
      settings.colours = capability;
      WriterFixture f(SCREEN_ROWS, SCREEN_COLUMNS, wrap, settings);
      // A fixed seed keeps the changes, and any failure, repeatable.
      std::mt19937 random(42);
      auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
      };
      for (int round = 0; round < 100; ++round) {
        const int changes = pick(1, 40);
        for (int i = 0; i < changes; ++i) {
          f.screen.setCell(pick(1, SCREEN_ROWS), pick(1, SCREEN_COLUMNS),
                           Cell{static_cast<std::uint8_t>(pick(0, 255)),
                                static_cast<std::uint8_t>(pick(0, 255))});
        }
        f.screen.moveCursor(pick(1, SCREEN_ROWS), pick(1, SCREEN_COLUMNS));
        f.flush();
        // Needed because the ASSERTs inside expectTerminalShowsGrid only leave that helper; this
        // stops the loop at the first bad round.
        ASSERT_NO_FATAL_FAILURE(f.expectTerminalShowsGrid()) << "round " << round;
        ASSERT_EQ(f.terminal.cursorRow(), f.screen.cursor().row);
        ASSERT_EQ(f.terminal.cursorColumn(), f.screen.cursor().column);
      }
    }
  }
}

}  // namespace
