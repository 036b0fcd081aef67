/*
 * Tests that closing a window puts back the screen it covered. Each opening saves the cells under
 * the window and its shadow into that number's buffer, and a close writes them back. Removing also
 * frees the number and can clear the active window.
 */
#include <vector>

#include "support/screen_expect.h"
#include "support/window_fixture.h"
#include "wind_rez/window_text.h"

namespace {

using WindowRestore = WindowTest;

// The four windows overlap, so closing 4, 3, 2 and 1 in that order must step back through the four
// snapshots, each taken just before its window opened.
TEST_F(WindowRestore, ClosingNestedWindowsGivesBackEachScreenInTurn) {
  paintBackground();
  const struct {
    int window, top, left, width, rows, code;
  } windows[] = {
      {1, 2, 3, 40, 12, 111},
      {2, 6, 20, 30, 8, 22},
      {3, 4, 50, 20, 6, 130},
      {4, 2, 60, 11, 5, 40},
  };
  std::vector<std::vector<platform::Cell>> before;
  for (const auto& w : windows) {
    before.push_back(allCells(host.screen));
    open(w.window, "Title", w.top, w.left, w.width, w.rows, 0x4E, w.code);
    windows::PRINTW(lib, "text", 1, 1);
  }
  for (int i = 3; i >= 0; --i) {
    windows::CLOSWIND(lib, windows[i].window, true);
    EXPECT_TRUE(sameCells(before[static_cast<std::size_t>(i)], host.screen)) << "window " << i + 1;
    EXPECT_TRUE(lib.windowTable[static_cast<std::size_t>(windows[i].window)].isFree());
  }
}

// Reopening number 1 saves the screen with its first opening still drawn and replaces the earlier
// buffer, so the close brings back that screen and not the painted background.
TEST_F(WindowRestore, WindowOpenedTwiceRestoresTheScreenOfItsSecondOpening) {
  paintBackground();
  const std::vector<platform::Cell> original = allCells(host.screen);
  open(1, "", 5, 5, 30, 10, 0x1F, 11);
  windows::PRINTW(lib, "under the second opening", 2, 2);
  const std::vector<platform::Cell> beforeSecond = allCells(host.screen);

  open(1, "again", 8, 20, 30, 6, 0x2F, 2);
  EXPECT_EQ(lib.windowTable[1].top, 8);
  windows::CLOSWIND(lib, 1, true);
  EXPECT_TRUE(sameCells(beforeSecond, host.screen));
  EXPECT_FALSE(sameCells(original, host.screen));
}

TEST_F(WindowRestore, CloseWithoutRemovingRestoresButKeepsTheWindow) {
  paintBackground();
  const std::vector<platform::Cell> original = allCells(host.screen);
  open(9, "", 10, 10, 12, 4, 0x70, 1);
  // Closing without remove only writes the buffer back: the record, the buffer and the active
  // number all stay as they were.
  windows::CLOSWIND(lib, 9, false);
  EXPECT_TRUE(sameCells(original, host.screen));
  EXPECT_FALSE(lib.windowTable[9].isFree());
  EXPECT_EQ(lib.state.activeWindow, 9);

  // The saved background is still there for a second close.
  windows::PRINTW(lib, "scribble", 1, 1);
  windows::CLOSWIND(lib, 9, false);
  EXPECT_TRUE(sameCells(original, host.screen));
}

TEST_F(WindowRestore, RemovingTheActiveWindowLeavesNoneActive) {
  open(1, "", 2, 2, 10, 5, 0x70, 1);
  open(2, "", 10, 10, 10, 5, 0x70, 1);
  windows::CLOSWIND(lib, 1, true);
  EXPECT_EQ(lib.state.activeWindow, 2);
  windows::CLOSWIND(lib, 2, true);
  EXPECT_EQ(lib.state.activeWindow, windows::NO_WINDOW);
}

TEST_F(WindowRestore, ClosingAFreeNumberDoesNothing) {
  paintBackground();
  const std::vector<platform::Cell> original = allCells(host.screen);
  // Number 12 was never opened, so CLOSWIND returns after the checks; no beep shows that no error
  // box came up.
  windows::CLOSWIND(lib, 12, true);
  EXPECT_TRUE(sameCells(original, host.screen));
  EXPECT_EQ(host.sound.beeps, 0);
}

TEST_F(WindowRestore, TransientWindowIsDrawnEveryTimeAndNeverSaved) {
  open(0, "", 10, 20, 20, 3, 112, 11);
  open(0, "", 12, 22, 20, 3, 112, 11);
  EXPECT_TRUE(rowTextAt(host.screen, 10, 20, "┌"));
  EXPECT_TRUE(rowTextAt(host.screen, 12, 22, "┌"));
  EXPECT_EQ(lib.state.activeWindow, 0);
  EXPECT_EQ(lib.state.saveBuffers[0].cells.size(), 0U);
  windows::PRINTW(lib, "message", 1, 100);
  // Column 100 centres the text: the inside is 18 wide, so 1 + (18 - 7) / 2 = 6 puts the text at
  // column 22 + 6 = 28, on screen row 12 + 1 = 13.
  EXPECT_TRUE(rowTextAt(host.screen, 13, 28, "message"));
}

TEST_F(WindowRestore, ActivatingAnotherWindowMovesTextIntoIt) {
  open(1, "", 2, 2, 20, 6, 0x1F, 12);
  open(2, "", 10, 30, 20, 6, 0x2F, 131);
  windows::COLRWIND(lib, 0x4F);
  windows::ACTVWIND(lib, 1);
  EXPECT_EQ(lib.state.working.attribute, 0x1F);
  windows::PRINTW(lib, "one", 1, 1);
  EXPECT_TRUE(rowTextAt(host.screen, 3, 3, "one"));

  // A window with a title line and a shadow above left: text row 1 is under its divider.
  windows::ACTVWIND(lib, 2);
  EXPECT_EQ(lib.state.working.attribute, 0x4F);
  windows::PRINTW(lib, "two", 1, 1);
  // Code 131 means a title line, shadow 3 and a single frame. The record holds the covered corner
  // 9, 28; ACTVWIND removes the shadow to get 10, 30, and the title line adds 2. Text row 1
  // therefore lands on screen row 13, column 31.
  EXPECT_TRUE(rowTextAt(host.screen, 13, 31, "two"));
  EXPECT_EQ(lib.windowTable[2].openingAttribute, 0x2F);
}

}  // namespace
