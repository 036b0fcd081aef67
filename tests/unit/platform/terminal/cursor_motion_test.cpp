/*
 * Checks that `appendCursorMove` emits the fewest bytes to go from a known position to a target,
 * using 1-based rows and columns, with 0,0 standing for a position not known. Where two moves are
 * equally long the table fixes which one wins: from 3,5 to 3,9 both `\x1b[4C` and `\x1b[9G` take 5
 * bytes, and the absolute one is kept.
 */
#include "platform/terminal/cursor_motion.h"

#include <gtest/gtest.h>

namespace {

// A zero row and column as the start means only absolute addressing can be used.
struct MoveCase {
  int fromRow;
  int fromColumn;
  int row;
  int column;
  const char* expected;
};

TEST(CursorMotion, TakesTheShortestMove) {
  const MoveCase cases[] = {
      {3, 5, 3, 5, ""},        // already there
      {0, 0, 1, 1, "\x1b[H"},  // not known: absolute only
      {0, 0, 7, 1, "\x1b[7H"},    {0, 0, 7, 12, "\x1b[7;12H"},
      {3, 5, 3, 1, "\r"},         {3, 5, 3, 4, "\b"},
      {3, 5, 3, 6, "\x1b[C"},     {3, 5, 3, 9, "\x1b[9G"},  // as short as "\x1b[4C"
      {3, 50, 3, 20, "\x1b[20G"},  // same length as "\x1b[30D": the first found stays
      {3, 5, 4, 5, "\x1b[B"},     {9, 5, 4, 5, "\x1b[5A"},
      {3, 40, 4, 1, "\x1b[4H"},   {3, 40, 13, 1, "\x1b[13H"},
      {3, 40, 4, 40, "\x1b[B"},   {3, 40, 5, 41, "\x1b[5;41H"},
      {3, 40, 4, 39, "\x1b[B\b"}, {3, 5, 20, 70, "\x1b[20;70H"},
      {20, 70, 1, 1, "\x1b[H"},
  };
  // `out` starts empty, so each expectation is the whole text appended.
  for (const MoveCase& c : cases) {
    std::string out;
    platform::appendCursorMove(out, c.fromRow, c.fromColumn, c.row, c.column);
    EXPECT_EQ(out, c.expected) << c.fromRow << "," << c.fromColumn << " -> " << c.row << ","
                               << c.column;
  }
}

}  // namespace
