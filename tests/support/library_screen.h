#pragma once

#include <string_view>

#include "platform/text_screen.h"
#include "screen_driver/screen_library.h"
#include "screen_driver/screen_names.h"

// True when every cell of the grid is that of the named screen of the program's library.
inline bool showsScreen(const platform::TextScreen& screen, std::string_view name) {
  const screen_driver::Screen* picture = screen_driver::findScreen(
      *screen_driver::findLibrary(screen_driver::SCREEN_LIBRARY_NAME), name);
  if (picture == nullptr) {
    return false;
  }
  for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
    for (int column = 1; column <= platform::SCREEN_COLUMNS; ++column) {
      if (!(screen.cell(row, column) == screen_driver::screenCell(*picture, row, column))) {
        return false;
      }
    }
  }
  return true;
}
