#pragma once

#include <array>
#include <cstdint>

namespace windows {

// A BorderCode read as three decimal digits: units the frame style (0 blank, 1 single,
// 2 double), tens the shadow type (0 none, 1 below right, 2 below left, 3 above left,
// 4 above right), hundreds 1 for a title line under a divider.

struct BorderStyle {
  bool titleLine = false;
  int frameStyle = 0;
  int shadowType = 0;
};

// Exactly the 45 codes 0-2, 10-12, ... 140-142.
bool isValidBorderCode(int code);
BorderStyle splitBorderCode(int code);

struct FrameCharacters {
  std::uint8_t topLeft;
  std::uint8_t topRight;
  std::uint8_t horizontal;
  std::uint8_t vertical;
  std::uint8_t bottomLeft;
  std::uint8_t bottomRight;
};

FrameCharacters frameCharacters(int frameStyle);

// Divider lines: left end, repeated middle, right end, by frame style and line style
// (0 blank, 1 single, 2 double); the triple starts at frame style x 9 + line style x 3.
inline constexpr std::array<std::uint8_t, 27> DIVIDER_TABLE = {
    32,  32, 32,  32,  196, 32,  32,  205, 32,   // blank frame
    179, 32, 179, 195, 196, 180, 198, 205, 181,  // single frame
    186, 32, 186, 199, 196, 182, 204, 205, 185,  // double frame
};

}  // namespace windows
