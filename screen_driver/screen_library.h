#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/text_screen.h"

namespace screen_driver {

inline constexpr int SCREEN_CELLS = platform::SCREEN_ROWS * platform::SCREEN_COLUMNS;

// One full-screen picture: a code page 437 character and an attribute byte for
// every cell, row by row from row 1, column 1.
struct Screen {
  std::string_view name;
  std::span<const std::uint8_t, SCREEN_CELLS> characters;
  std::span<const std::uint8_t, SCREEN_CELLS> attributes;
};

// The cell of the screen at a 1-based row and column inside the 80x25 grid.
platform::Cell screenCell(const Screen& screen, int row, int column);

struct ScreenLibrary {
  std::string_view name;
  std::span<const Screen> screens;
};

// Library and screen names match whatever their letter case, as file names did
// on the system the commands come from. Unknown names give nullptr.
const ScreenLibrary* findLibrary(std::string_view name);
const Screen* findScreen(const ScreenLibrary& library, std::string_view name);

}  // namespace screen_driver
