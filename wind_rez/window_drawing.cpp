/*
 * Draws a window's frame and its shadow directly on the text screen, cell by cell; the shadow only
 * rewrites attributes.
 */
#include "wind_rez/window_drawing.h"

#include "wind_rez/border_code.h"

namespace windows {

namespace {

// Writes first at left, middle across every column between, and last at left + width - 1.
void drawRow(platform::TextScreen& screen, int row, int left, int width, std::uint8_t first,
             std::uint8_t middle, std::uint8_t last, std::uint8_t attribute) {
  screen.setCell(row, left, platform::Cell{first, attribute});
  for (int column = left + 1; column < left + width - 1; ++column) {
    screen.setCell(row, column, platform::Cell{middle, attribute});
  }
  screen.setCell(row, left + width - 1, platform::Cell{last, attribute});
}

void shadeRow(platform::TextScreen& screen, int row, int from, int to, std::uint8_t attribute) {
  for (int column = from; column <= to; ++column) {
    screen.setAttribute(row, column, attribute);
  }
}

}  // namespace

void drawFrame(platform::TextScreen& screen, int top, int left, int width, int rows, int frameStyle,
               std::uint8_t attribute) {
  const FrameCharacters f = frameCharacters(frameStyle);
  drawRow(screen, top, left, width, f.topLeft, f.horizontal, f.topRight, attribute);
  for (int row = top + 1; row < top + rows - 1; ++row) {
    drawRow(screen, row, left, width, f.vertical, ' ', f.vertical, attribute);
  }
  drawRow(screen, top + rows - 1, left, width, f.bottomLeft, f.horizontal, f.bottomRight,
          attribute);
}

void drawShadow(platform::TextScreen& screen, int top, int left, int width, int rows,
                int shadowType, std::uint8_t attribute) {
  if (shadowType < 1 || shadowType > 4) {
    return;
  }
  const bool right = shadowType == 1 || shadowType == 4;
  const bool below = shadowType == 1 || shadowType == 2;

  // Take shadow type 1 for a frame at row 5, column 10, 20 wide and 6 rows high. It shades columns
  // 30-31 on rows 6-10, then row 11 from column 12 to 31. These are exactly the cells the covered
  // rectangle adds to the frame.
  const int sideColumn = right ? left + width : left - 2;
  const int sideFrom = below ? top + 1 : top;
  for (int row = sideFrom; row <= sideFrom + rows - 2; ++row) {
    shadeRow(screen, row, sideColumn, sideColumn + 1, attribute);
  }

  // Above-shadows shade the row over the frame and below-shadows the row under it. That row strip
  // is offset 2 columns towards the side strip.
  const int shadowRow = below ? top + rows : top - 1;
  const int rowFrom = right ? left + 2 : left - 2;
  shadeRow(screen, shadowRow, rowFrom, rowFrom + width - 1, attribute);
}

}  // namespace windows
