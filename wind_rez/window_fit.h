#pragma once

namespace windows {

// Where a window goes on a screen of the given width: 100 for the top row or the left
// column centres it, and a shadow grows the rectangle the window covers.

inline constexpr int CENTRE = 100;

struct CellRect {
  int top = 0;
  int left = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const CellRect&, const CellRect&) = default;
};

enum class FitResult { Fits, WindowWontFit, ShadowWontFit };

struct WindowFit {
  FitResult result = FitResult::WindowWontFit;
  int top = 0;  // the frame's top-left corner once centred
  int left = 0;
  CellRect covered;  // shadow included
};

WindowFit fitWindow(int top, int left, int width, int rows, int shadowType, int columns);

// The frame's rectangle inside a covered one: the shadow's share taken off again.
CellRect frameOfCovered(const CellRect& covered, int shadowType);

}  // namespace windows
