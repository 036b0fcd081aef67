/*
 * Keeps the 25 by 80 grid of character and attribute cells, the cursor and the current colours,
 * and records for each row the span of columns written since the last takeChanges. Each write path
 * (setCell, setAttribute, writeText, and writeBlock through setCell) checks the position with
 * inside and widens that row's range through noteChange, and clear marks every row whole.
 * takeChanges hands the record over and empties it, so a caller comparing against what it has
 * shown looks only at those columns.
 */
#include "platform/text_screen.h"

#include <algorithm>
#include <string>

#include "platform/cp437.h"

namespace platform {

namespace {

bool inside(int row, int column) {
  return row >= 1 && row <= SCREEN_ROWS && column >= 1 && column <= SCREEN_COLUMNS;
}

int indexOf(int row, int column) {
  return (row - 1) * SCREEN_COLUMNS + (column - 1);
}

}  // namespace

std::uint8_t makeAttribute(int foreground, int background) {
  // Bit 4 of the foreground asks for blink, which lands in bit 7: makeAttribute(17, 1) gives 0x80
  // | 0x10 | 1 = 0x91, and makeAttribute(14, 9) clamps the background to 7 and gives 0x7E.
  const int blink = (foreground & 16) != 0 ? 0x80 : 0;
  const int back = background > 7 ? 7 : background & 7;
  return static_cast<std::uint8_t>(blink | (back << 4) | (foreground & 15));
}

TextScreen::TextScreen() {
  clear();
}

const Cell& TextScreen::cell(int row, int column) const {
  // Reads outside the grid get a shared blank with attribute 0 rather than failing, so a readBlock
  // that overhangs an edge gets these blanks in the overhang.
  static const Cell outside{' ', 0};
  return inside(row, column) ? cells_[indexOf(row, column)] : outside;
}

void TextScreen::setCell(int row, int column, Cell value) {
  if (inside(row, column)) {
    cells_[indexOf(row, column)] = value;
    noteChange(row, column, column);
  }
}

void TextScreen::setAttribute(int row, int column, std::uint8_t attribute) {
  if (inside(row, column)) {
    cells_[indexOf(row, column)].attribute = attribute;
    noteChange(row, column, column);
  }
}

void TextScreen::writeText(std::string_view text) {
  for (char c : text) {
    // A cursor that moveCursor put off the grid, or that was parked past the last cell, drops the
    // rest of the text.
    if (!inside(cursor_.row, cursor_.column)) {
      return;
    }
    cells_[indexOf(cursor_.row, cursor_.column)] = Cell{static_cast<std::uint8_t>(c), attribute_};
    noteChange(cursor_.row, cursor_.column, cursor_.column);
    if (cursor_.column < SCREEN_COLUMNS) {
      ++cursor_.column;
    } else if (cursor_.row < SCREEN_ROWS) {
      ++cursor_.row;
      cursor_.column = 1;
    } else {
      cursor_.column = SCREEN_COLUMNS + 1;  // past the last cell: further text is dropped
    }
  }
}

void TextScreen::setColours(int foreground, int background) {
  attribute_ = makeAttribute(foreground, background);
}

void TextScreen::clear() {
  cells_.fill(Cell{' ', attribute_});
  changes_.fill(ColumnRange{1, SCREEN_COLUMNS});
  cursor_.row = 1;
  cursor_.column = 1;
}

void TextScreen::moveCursor(int row, int column) {
  cursor_.row = row;
  cursor_.column = column;
}

void TextScreen::setCursorShape(int start, int end) {
  cursor_.shapeStart = start;
  cursor_.shapeEnd = end;
}

CellBlock TextScreen::readBlock(int top, int left, int rows, int columns) const {
  CellBlock block{rows, columns, {}};
  block.cells.reserve(static_cast<std::size_t>(rows * columns));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      block.cells.push_back(cell(top + r, left + c));
    }
  }
  return block;
}

void TextScreen::writeBlock(int top, int left, const CellBlock& block) {
  for (int r = 0; r < block.rows; ++r) {
    for (int c = 0; c < block.columns; ++c) {
      setCell(top + r, left + c, block.cells[static_cast<std::size_t>(r * block.columns + c)]);
    }
  }
}

ScreenChanges TextScreen::takeChanges() {
  const ScreenChanges taken = changes_;
  // An empty range has first 81 and last 0, so the next noteChange's min and max take its columns
  // as they are.
  changes_.fill(ColumnRange{});
  return taken;
}

void TextScreen::noteChange(int row, int first, int last) {
  ColumnRange& range = changes_[static_cast<std::size_t>(row - 1)];
  // The range only grows: writes at columns 5 and 12 of a row report 5 to 12, the columns between
  // included.
  range.first = std::min(range.first, first);
  range.last = std::max(range.last, last);
}

std::string TextScreen::rowText(int row) const {
  std::string text;
  for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
    text += cp437ToUtf8(cell(row, column).character);
  }
  return text;
}

}  // namespace platform
