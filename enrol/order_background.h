#pragma once

#include <array>
#include <string>

#include "platform/text_screen.h"

namespace enrol {

// The order form's background: a CP437 frame with the captions, the product list
// and the maker's address, drawn in bright white on black.

inline constexpr int BACKGROUND_ROWS = 24;

// Rows 1 to 24, each exactly 80 CP437 characters.
std::array<std::string, BACKGROUND_ROWS> orderBackgroundRows();

// Clears the screen and writes the 24 rows from column 1.
void drawOrderBackground(platform::TextScreen& screen);

}  // namespace enrol
