/*
 * Places a window on a 25-row screen. fitWindow centres a top or left of 100, then checks the
 * frame and after it the covered rectangle grown by the shadow; frameOfCovered undoes that growth.
 */
#include "wind_rez/window_fit.h"

namespace windows {

namespace {

constexpr int LAST_ROW = 25;

// How far a shadow moves the covered rectangle's corner up and to the left.
struct ShadowShift {
  int up;
  int left;
};

// Type 1 grows only down and right, so it keeps the corner just as no shadow does.
ShadowShift shadowShift(int shadowType) {
  switch (shadowType) {
    case 2:
      return {0, 2};
    case 3:
      return {1, 2};
    case 4:
      return {1, 0};
    default:
      return {0, 0};
  }
}

}  // namespace

WindowFit fitWindow(int top, int left, int width, int rows, int shadowType, int columns) {
  WindowFit fit;
  if (top < 1 || left < 1 || rows < 3 || width < 3) {
    return fit;
  }
  if (top == CENTRE) {
    // A 6-row window gets top (25 - 6) / 2 + 1 = 10.
    top = rows > LAST_ROW - 2 ? 1 : (LAST_ROW - rows) / 2 + 1;
  }
  if (left == CENTRE) {
    left = width + 1 >= columns ? 1 : (columns - width) / 2 + 1;
  }
  // top + rows may reach 26, so the bottom frame row is at most 25.
  if (top + rows > LAST_ROW + 1 || left + width - 1 > columns) {
    return fit;
  }
  fit.top = top;
  fit.left = left;
  fit.covered = CellRect{top, left, width, rows};
  if (shadowType != 0) {
    const ShadowShift shift = shadowShift(shadowType);
    fit.covered = CellRect{top - shift.up, left - shift.left, width + 2, rows + 1};
    const CellRect& c = fit.covered;
    // This is checked apart from the frame, so a frame at top 1 with shadow 3 reaches row 0 and
    // fails with ShadowWontFit.
    if (c.top < 1 || c.left < 1 || c.top + c.height > LAST_ROW + 1 ||
        c.left + c.width - 1 > columns) {
      fit.result = FitResult::ShadowWontFit;
      return fit;
    }
  }
  fit.result = FitResult::Fits;
  return fit;
}

CellRect frameOfCovered(const CellRect& covered, int shadowType) {
  if (shadowType == 0) {
    return covered;
  }
  const ShadowShift shift = shadowShift(shadowType);
  return CellRect{covered.top + shift.up, covered.left + shift.left, covered.width - 2,
                  covered.height - 1};
}

}  // namespace windows
