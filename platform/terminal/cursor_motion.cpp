/*
 * Builds the escape text that moves the cursor, comparing an absolute CSI H move with relative
 * vertical and within-row moves and keeping whichever has the fewest bytes.
 */
#include "platform/terminal/cursor_motion.h"

#include <string_view>

namespace platform {

namespace {

// CSI with one count that may be left out when it is 1.
std::string csiCount(int count, char final) {
  std::string s = "\x1b[";
  if (count != 1) {
    s += std::to_string(count);
  }
  s += final;
  return s;
}

std::string absolute(int row, int column) {
  std::string s = "\x1b[";
  // Parameters of 1 are left out: row 1 column 1 gives ESC [ H, row 5 column 1 gives ESC [5H, row
  // 1 column 7 gives ESC [1;7H.
  if (row != 1 || column != 1) {
    s += std::to_string(row);
  }
  if (column != 1) {
    s += ';';
    s += std::to_string(column);
  }
  s += 'H';
  return s;
}

void keepShorter(std::string& best, std::string candidate) {
  // On a tie the earlier candidate stays.
  if (candidate.size() < best.size()) {
    best = std::move(candidate);
  }
}

std::string withinRow(int fromColumn, int column) {
  // From column 10 to 14, CSI 4C (4 bytes) beats CSI 14G (5 bytes); CR and backspace win for
  // column 1 and one step left.
  std::string best = csiCount(column, 'G');
  if (column == 1) {
    keepShorter(best, "\r");
  }
  if (column == fromColumn - 1) {
    keepShorter(best, "\b");
  }
  if (column > fromColumn) {
    keepShorter(best, csiCount(column - fromColumn, 'C'));
  } else {
    keepShorter(best, csiCount(fromColumn - column, 'D'));
  }
  return best;
}

}  // namespace

void appendCursorMove(std::string& out, int fromRow, int fromColumn, int row, int column) {
  if (fromRow == row && fromColumn == column) {
    return;
  }
  std::string best = absolute(row, column);
  // Relative moves need a known start, so with fromRow 0 only the absolute move is used.
  if (fromRow != 0) {
    const std::string vertical = row > fromRow   ? csiCount(row - fromRow, 'B')
                                 : row < fromRow ? csiCount(fromRow - row, 'A')
                                                 : std::string();
    const std::string horizontal =
        fromColumn == column ? std::string() : withinRow(fromColumn, column);
    keepShorter(best, vertical + horizontal);
  }
  out += best;
}

}  // namespace platform
