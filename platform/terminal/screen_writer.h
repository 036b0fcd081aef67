#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/terminal/attribute_style.h"
#include "platform/terminal/colour_capability.h"
#include "platform/text_screen.h"

namespace platform {

// The ANSI writer: it keeps a copy of what the terminal shows and sends only what
// differs from the grid, so an unchanged screen costs nothing and a typed
// character one byte.

struct WriterSettings {
  ColourCapability colours = ColourCapability::Colours16;
  bool unicode = true;                 // UTF-8 glyphs; otherwise ASCII look-alikes
  bool backgroundColourErase = false;  // erasing fills with the current background
  bool cursorShapes = false;           // the terminal takes DECSCUSR cursor shapes
};

// What the terminal shows, as far as the writer knows.
struct ShownScreen {
  int rows = SCREEN_ROWS;  // the terminal's size
  int columns = SCREEN_COLUMNS;
  bool complete = false;  // false: nothing on the terminal can be trusted
  // A cell here may differ from the grid's where both look the same (blanks whose
  // foregrounds differ).
  std::array<Cell, SCREEN_ROWS * SCREEN_COLUMNS> cells{};
  int border = 0;
  int cursorRow = 0;  // where the terminal's cursor stands; 0 when not known
  int cursorColumn = 0;
  std::optional<TerminalStyle> style;
  std::optional<bool> cursorVisible;
  std::optional<bool> blockCursor;
};

// Everything is sent again next time, for a terminal of the given size.
void forgetShownScreen(ShownScreen& shown, int rows, int columns);

// Appends the bytes that make the terminal show the grid, its border and its cursor
// (or, on a terminal smaller than the grid, a notice asking for a larger one), and
// takes the grid's record of changed cells: only those are compared. Nothing while
// the grid's display is switched off.
void renderScreen(std::string& out, ShownScreen& shown, TextScreen& screen,
                  const WriterSettings& settings);

// Whether the terminal is too small for the grid, so that it shows the notice.
bool showsSizeNotice(const ShownScreen& shown);

// The cursor's scan lines as a terminal cursor: a block when it fills half the
// character cell or more, an underline otherwise.
bool isBlockCursor(const CursorState& cursor);

}  // namespace platform
