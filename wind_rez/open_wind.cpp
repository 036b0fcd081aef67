/*
 * Opens a numbered window. It validates the border code, fits the frame and any shadow, and saves
 * the covered cells for every number but 0. It then draws the frame and shadow, records the
 * window, makes it active and writes the title. Under GETANS the title becomes the answer box's
 * prompt, and the fitted corner is handed back through top and left.
 */
#include <cstdint>
#include <string_view>

#include "wind_rez/border_code.h"
#include "wind_rez/library_error.h"
#include "wind_rez/window_drawing.h"
#include "wind_rez/window_fit.h"
#include "wind_rez/window_manager.h"
#include "wind_rez/window_number.h"
#include "wind_rez/window_text.h"

namespace windows {

namespace {

// Titles never show a hot letter and are placed without the checks of PRINTW.
void placeTitle(WindowLibrary& lib, std::string_view title, int row, int column) {
  // Titles are cut to width - 2 characters; a hot position one past the end means no letter is
  // highlighted.
  const auto width = static_cast<std::size_t>(lib.state.working.width - 2);
  const std::string_view shown = title.substr(0, width);
  printCore(lib, shown, row, column, static_cast<int>(shown.size()) + 1, 0);
}

void writeTitle(WindowLibrary& lib, std::string_view title, const BorderStyle& style) {
  const bool centred = title.starts_with('@');
  if (centred) {
    title.remove_prefix(1);
  }
  int row = 0;  // the top frame row
  // With a title line the working top sits 2 below the frame top, so row 0 is the divider and row
  // -1 the row above it. Without one, row 0 is the top frame row itself.
  if (style.titleLine) {
    drawDividerLine(lib, 0, style.frameStyle);
    row = -1;  // the first row inside the frame
  }
  placeTitle(lib, title, row, centred ? CENTRE : 1);
}

}  // namespace

void OPENWIND(WindowLibrary& lib, int window, std::string_view title, int& top, int& left,
              int width, int rows, int attribute, int borderCode) {
  LibraryState& state = lib.state;
  const int cellAttribute = attribute & 255;
  state.working.attribute = cellAttribute;
  state.working.borderCode = borderCode;
  if (!isValidBorderCode(borderCode) || (borderCode >= 100 && rows < 5)) {
    raiseWindowError(lib, window, BAD_BORDER);
  }
  const BorderStyle style = splitBorderCode(borderCode);

  // Recorded before the checks so that CLOSWIND of the answer box can hand the activity back to
  // this window.
  state.previousWindow = state.activeWindow;
  checkWindowNumber(lib, window, TRANSIENT_WINDOW);

  const WindowFit fit =
      fitWindow(top, left, width, rows, style.shadowType, platform::SCREEN_COLUMNS);
  if (fit.result == FitResult::WindowWontFit) {
    raiseWindowError(lib, window, WINDOW_WONT_FIT);
  }
  if (fit.result == FitResult::ShadowWontFit) {
    raiseWindowError(lib, window, SHADOW_WONT_FIT);
  }
  if (window == state.activeWindow) {
    state.activeWindow = NO_WINDOW;
  }

  const CellRect& covered = fit.covered;
  // Reopening a number overwrites its buffer with the screen as it now stands, the earlier opening
  // included.
  if (window != TRANSIENT_WINDOW) {
    state.saveBuffers[static_cast<std::size_t>(window)] =
        lib.screen.readBlock(covered.top, covered.left, covered.height, covered.width);
  }
  drawFrame(lib.screen, fit.top, fit.left, width, rows, style.frameStyle,
            static_cast<std::uint8_t>(cellAttribute));
  drawShadow(lib.screen, fit.top, fit.left, width, rows, style.shadowType,
             static_cast<std::uint8_t>(state.shadowAttribute));

  // The attribute is stored twice so that COLRWIND can change one copy and leave the opening copy
  // alone.
  lib.windowTable[static_cast<std::size_t>(window)] =
      WindowRecord{covered.top,   covered.left,  covered.width, covered.height,
                   cellAttribute, cellAttribute, borderCode,    style.shadowType};

  state.activeWindow = window;
  const int titleRows = style.titleLine ? 2 : 0;
  state.working = WorkingGeometry{fit.top + titleRows, fit.left,      width,
                                  rows - titleRows,    cellAttribute, borderCode};

  if (state.callingRoutine == CALLED_BY_GETANS) {
    // The answer box: its prompt on the middle row, one blank inside the frame, and
    // never blinking even where the frame does.
    state.working.attribute &= 127;
    placeTitle(lib, title, 1, 2);
    top = fit.top;
    left = fit.left;
    return;
  }
  writeTitle(lib, title, style);
}

}  // namespace windows
