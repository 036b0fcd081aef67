/*
 * Writes text and divider lines straight into the screen cells of the active window, placing them
 * by the top, left, width and rows of the working geometry in the library state. PRINTW and LINEW
 * confirm there is an active window and check their arguments, then pass the work to printCore and
 * drawDividerLine, which set one cell at a time. COLRWIND stores the attribute in both the working
 * copy and the window's table entry.
 */
#include "wind_rez/window_text.h"

#include <cstdint>

#include "wind_rez/border_code.h"
#include "wind_rez/library_error.h"
#include "wind_rez/window_fit.h"

namespace windows {

namespace {

void requireActiveWindow(WindowLibrary& lib) {
  if (lib.state.activeWindow == NO_WINDOW) {
    raiseNoActiveWindow(lib);
  }
}

}  // namespace

bool printCore(WindowLibrary& lib, std::string_view text, int row, int column, int hotPosition,
               int hotAttribute) {
  const int length = static_cast<int>(text.size());
  if (length == 0) {
    return true;
  }
  const WorkingGeometry& w = lib.state.working;
  const bool checked = hotPosition == 0;
  if (checked && (row < 1 || row > w.rows - 1)) {
    return false;
  }
  if (column == CENTRE) {
    // With width 20 and a 6-character text: 6 < 17, so column = 1 + (18 - 6) / 2 = 7 and the text
    // fills columns 7 to 12. A text too long to centre starts at column 1.
    column = length < w.width - 3 ? 1 + (w.width - 2 - length) / 2 : 1;
  }
  if (checked && (column < 1 || column + length - 1 > w.width - 2)) {
    return false;
  }

  const bool hot = hotPosition >= 1 && hotPosition <= length;
  // text[hotPosition] is the character just after the hot one. For "F@ile" with hot position 1
  // (four characters follow), the "@" is skipped.
  const bool hideAt =
      hot && length - hotPosition >= 2 && text[static_cast<std::size_t>(hotPosition)] == '@';
  const auto attribute = static_cast<std::uint8_t>(w.attribute);
  // screenColumn advances only for written characters, so a hidden "@" leaves no gap.
  int screenColumn = w.left + column;
  for (int position = 1; position <= length; ++position) {
    if (hideAt && position == hotPosition + 1) {
      continue;
    }
    const auto character = static_cast<std::uint8_t>(text[static_cast<std::size_t>(position - 1)]);
    const auto cellAttribute =
        hot && position == hotPosition ? static_cast<std::uint8_t>(hotAttribute) : attribute;
    lib.screen.setCell(w.top + row, screenColumn++, platform::Cell{character, cellAttribute});
  }
  return true;
}

void drawDividerLine(WindowLibrary& lib, int row, int lineStyle) {
  const WorkingGeometry& w = lib.state.working;
  // Each frame style has three line styles of three characters each: left end, fill, right end.
  // Frame style 1 with line style 2 starts at offset 15.
  const auto offset =
      static_cast<std::size_t>(splitBorderCode(w.borderCode).frameStyle * 9 + lineStyle * 3);
  const auto attribute = static_cast<std::uint8_t>(w.attribute);
  const int screenRow = w.top + row;
  lib.screen.setCell(screenRow, w.left, platform::Cell{DIVIDER_TABLE[offset], attribute});
  for (int column = 1; column <= w.width - 2; ++column) {
    lib.screen.setCell(screenRow, w.left + column,
                       platform::Cell{DIVIDER_TABLE[offset + 1], attribute});
  }
  lib.screen.setCell(screenRow, w.left + w.width - 1,
                     platform::Cell{DIVIDER_TABLE[offset + 2], attribute});
}

void PRINTW(WindowLibrary& lib, std::string_view text, int row, int column) {
  requireActiveWindow(lib);
  if (!printCore(lib, text, row, column, 0, 0)) {
    raiseTextPositionError(lib);
  }
}

void LINEW(WindowLibrary& lib, int row, int lineStyle) {
  requireActiveWindow(lib);
  // A line style outside the table is refused like a bad row rather than read past it.
  if (row < 1 || row > lib.state.working.rows - 2 || lineStyle < 0 || lineStyle > 2) {
    raiseTextPositionError(lib);
  }
  drawDividerLine(lib, row, lineStyle);
}

void COLRWIND(WindowLibrary& lib, int attribute) {
  requireActiveWindow(lib);
  // Only the low 8 bits are kept; 263 becomes 7.
  lib.state.working.attribute = attribute & 255;
  lib.windowTable[static_cast<std::size_t>(lib.state.activeWindow)].attribute = attribute & 255;
}

}  // namespace windows
