#pragma once

#include <cstdint>

#include "platform/text_screen.h"

namespace windows {

// A frame of the given style with blank inside, every cell in the attribute.
void drawFrame(platform::TextScreen& screen, int top, int left, int width, int rows, int frameStyle,
               std::uint8_t attribute);

// A shadow of the given type beside a frame: only the attributes of its cells change,
// the characters under it stay readable.
void drawShadow(platform::TextScreen& screen, int top, int left, int width, int rows,
                int shadowType, std::uint8_t attribute);

}  // namespace windows
