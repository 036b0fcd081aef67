#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace screen_driver {

// One screen file of screen_driver/screens: a 25x80 picture drawn in Unicode, a
// 25x80 layer of legend letters, and the legend giving each letter an attribute
// for the monochrome and for the colour variant. screens/README.md describes the
// format.

inline constexpr int GRID_ROWS = 25;
inline constexpr int GRID_COLUMNS = 80;
inline constexpr std::size_t GRID_CELLS = GRID_ROWS * GRID_COLUMNS;

struct ScreenFile {
  std::string monochromeName;
  std::string colourName;
  std::array<std::uint8_t, GRID_CELLS> characters{};  // code page 437
  std::array<std::uint8_t, GRID_CELLS> monochromeAttributes{};
  std::array<std::uint8_t, GRID_CELLS> colourAttributes{};
};

// A fault in a screen file, with the place it was found ("file:line:column: ...").
class ScreenFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

ScreenFile readScreenFile(const std::filesystem::path& path);

}  // namespace screen_driver
