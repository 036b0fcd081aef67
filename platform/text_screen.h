#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The display memory: 25 rows of 80 cells, each a code page 437 character and an
// attribute byte (bits 0-3 foreground, 4-6 background, 7 blink). Rows and columns
// count from 1. Every subsystem draws only into this grid; the backends show it.

inline constexpr int SCREEN_ROWS = 25;
inline constexpr int SCREEN_COLUMNS = 80;

struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// A rectangle of cells copied out of the grid, row by row.
struct CellBlock {
  int rows = 0;
  int columns = 0;
  std::vector<Cell> cells;
};

struct CursorState {
  int row = 1;
  int column = 1;
  bool visible = true;
  int shapeStart = 6;  // scan lines of the cursor block, 0 to 13
  int shapeEnd = 7;
  friend bool operator==(const CursorState&, const CursorState&) = default;
};

// The columns of one row that changed; none when first > last.
struct ColumnRange {
  int first = SCREEN_COLUMNS + 1;
  int last = 0;
  bool empty() const { return first > last; }
  friend bool operator==(const ColumnRange&, const ColumnRange&) = default;
};
using ScreenChanges = std::array<ColumnRange, SCREEN_ROWS>;

// The attribute byte for a foreground (0-15, 16-31 blinking) on a background.
// Backgrounds above 7 have no cell bits of their own: the light grey one stands in.
std::uint8_t makeAttribute(int foreground, int background);

class TextScreen {
 public:
  TextScreen();

  const Cell& cell(int row, int column) const;
  // Cells outside the grid are ignored: no caller can write past the screen.
  void setCell(int row, int column, Cell value);
  void setAttribute(int row, int column, std::uint8_t attribute);

  // Writes CP437 text at the cursor in the current colours and moves the cursor
  // behind it; a write runs on into the next row and stops at the last cell (it
  // never scrolls).
  void writeText(std::string_view text);

  void setColours(int foreground, int background);
  void setBorder(int colour) { border_ = colour; }
  int border() const { return border_; }
  std::uint8_t currentAttribute() const { return attribute_; }

  // Fills the grid with blanks in the current colours; the cursor goes home.
  void clear();

  void moveCursor(int row, int column);
  void showCursor(bool visible) { cursor_.visible = visible; }
  void setCursorShape(int start, int end);
  const CursorState& cursor() const { return cursor_; }

  // Rectangles: top-left corner and size; parts outside the grid are skipped.
  CellBlock readBlock(int top, int left, int rows, int columns) const;
  void writeBlock(int top, int left, const CellBlock& block);

  // While the display signal is off the backends show nothing new, so a form
  // background appears in one piece.
  void setDisplayEnabled(bool enabled) { displayEnabled_ = enabled; }
  bool displayEnabled() const { return displayEnabled_; }

  // The grid rows as Unicode text, for tests and diagnostics.
  std::string rowText(int row) const;

  // The cells written since the last call, row by row, so that a backend keeping a
  // copy of what it has shown compares only those; the record starts afresh.
  ScreenChanges takeChanges();

 private:
  void noteChange(int row, int first, int last);

  std::array<Cell, SCREEN_ROWS * SCREEN_COLUMNS> cells_{};
  CursorState cursor_{};
  std::uint8_t attribute_ = 0x07;
  int border_ = 0;
  bool displayEnabled_ = true;
  ScreenChanges changes_{};
};

}  // namespace platform
