#pragma once

#include <string>
#include <vector>

#include "nscroll/scroll_list.h"
#include "support/screen_expect.h"
#include "support/window_fixture.h"

// A list in window 2: a single frame from row 3, column 1, 30 wide, attribute 0x1F, so
// that text row r is screen row 3 + r, the line starts at column 2 (the marker) and the
// right frame column is 30. The bar is 0x71.
struct ScrollList : WindowTest {
  static constexpr int TOP = 3;
  static constexpr std::uint8_t NORMAL = 0x1F;
  static constexpr std::uint8_t BAR = 0x71;

  std::vector<std::string> items;
  std::string mode = "S";
  int selection = 1;
  int visible = 0;
  // The list as it stood each time a key was taken.
  struct Seen {
    int bar;
    std::vector<std::string> lines;  // text rows 1 to visible
    std::vector<int> rail;           // the right frame column on those rows
  };
  std::vector<Seen> seen;

  void openList(int rows, int code = 1) {
    visible = rows;
    open(2, "", TOP, 1, 30, rows + 2, NORMAL, code);
  }

  // The text row holding the bar, judged by the padding in the last inside column; 0
  // when there is none and -1 when several rows look like it.
  int barRow() const {
    int found = 0;
    for (int row = 1; row <= visible; ++row) {
      if (host.screen.cell(TOP + row, 29).attribute == BAR) {
        found = found == 0 ? row : -1;
      }
    }
    return found;
  }

  Seen look() const {
    Seen now{barRow(), {}, {}};
    for (int row = 1; row <= visible; ++row) {
      now.lines.push_back(line(row));
      now.rail.push_back(indicator(row));
    }
    return now;
  }

  // Runs the list over the keys; false when they ran out before it returned, so that
  // the screen shows the list waiting for the next key.
  bool run(std::initializer_list<platform::Key> keys, int highlight = 0) {
    host.keyboard.script(keys);
    host.keyboard.onRead = [this](platform::Key) { seen.push_back(look()); };
    try {
      windows::SCRLWIND(lib, items, static_cast<int>(items.size()), mode, selection, highlight);
      return true;
    } catch (const platform::ScriptEnded&) {
      return false;
    }
  }

  // The 28 cells of a text row inside the frame.
  std::string line(int row) const { return screenText(host.screen, TOP + row, 2, 28); }
  std::uint8_t indicator(int row) const { return host.screen.cell(TOP + row, 30).character; }
};

inline std::vector<std::string> numberedItems(int count) {
  std::vector<std::string> items;
  for (int i = 1; i <= count; ++i) {
    items.push_back((i < 10 ? "Item 0" : "Item ") + std::to_string(i));
  }
  return items;
}

// A list line: the marker, the text and padding to 28 cells.
inline std::string shown(std::string_view marker, std::string_view text) {
  return std::string(marker) + std::string(text) + std::string(27 - text.size(), ' ');
}
