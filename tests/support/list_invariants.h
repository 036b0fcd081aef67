#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/text_screen.h"
#include "wind_rez/window_library.h"

// What must hold while the scrolling list waits for a key: the screen outside the
// open windows as it was, and in the list's window one bar on a selectable item, with
// the pointer and the scroll mark where the mode and the border ask for them.
namespace list_invariants {

// The first cell outside the covered ones that differs from the original, or an
// empty text. Both vectors hold the grid row by row.
inline std::string changedCellOutside(const platform::TextScreen& screen,
                                      const std::vector<platform::Cell>& original,
                                      const std::vector<bool>& covered) {
  for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
    for (int column = 1; column <= platform::SCREEN_COLUMNS; ++column) {
      const auto index =
          static_cast<std::size_t>((row - 1) * platform::SCREEN_COLUMNS + column - 1);
      if (!covered[index] && !(screen.cell(row, column) == original[index])) {
        return "cell " + std::to_string(row) + "," + std::to_string(column) + " changed";
      }
    }
  }
  return "";
}

// The first broken rule of the list shown in the working window, or an empty text.
// mode is the list's mode as the list upper-cased it.
inline std::string brokenListShape(const platform::TextScreen& screen,
                                   const windows::WorkingGeometry& w, int count,
                                   const std::string& mode) {
  const int visible = w.rows - 2;
  const bool fits = count <= visible;
  const int barAttribute = w.attribute;  // the last line written was the bar
  int barRow = 0;
  int bars = 0;
  int pointers = 0;
  int marks = 0;
  for (int row = 1; row <= visible; ++row) {
    int barCells = 0;
    for (int column = 1; column <= w.width - 2; ++column) {
      barCells += screen.cell(w.top + row, w.left + column).attribute == barAttribute ? 1 : 0;
    }
    if (2 * barCells > w.width - 2) {
      ++bars;
      barRow = row;
    }
    pointers += screen.cell(w.top + row, w.left + 1).character == 175 ? 1 : 0;
    const int rail = screen.cell(w.top + row, w.left + w.width - 1).character;
    marks += rail == 24 || rail == 25 || rail == 18 ? 1 : 0;
  }
  if (bars != 1) {
    return std::to_string(bars) + " bars, not one";
  }
  const std::uint8_t first = screen.cell(w.top + barRow, w.left + 2).character;
  if (first == '-' && fits && barRow != 1 && barRow != count) {
    return "the bar on a divider";
  }
  if (screen.cell(w.top + barRow, w.left + 1).character == 196) {
    return "the bar on a divider line";
  }
  if (count > 1) {
    if (pointers != (mode == "S" ? 1 : 0)) {
      return std::to_string(pointers) + " pointers in mode " + mode;
    }
    if (mode == "S" && screen.cell(w.top + barRow, w.left + 1).character != 175) {
      return "the pointer is not on the bar";
    }
    if (marks != (w.borderCode % 10 == 0 ? 0 : 1)) {
      return std::to_string(marks) + " scroll marks";
    }
  } else if (pointers + marks != 0) {
    return "a pointer or scroll mark on a single item";
  }
  return "";
}

}  // namespace list_invariants
