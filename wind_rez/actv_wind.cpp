/*
 * Makes an open window the active one by rebuilding the working geometry from its table record.
 */
#include "wind_rez/border_code.h"
#include "wind_rez/library_error.h"
#include "wind_rez/window_fit.h"
#include "wind_rez/window_manager.h"
#include "wind_rez/window_number.h"

namespace windows {

void ACTVWIND(WindowLibrary& lib, int window) {
  LibraryState& state = lib.state;
  // The answer box hands the activity back through here, possibly to window 0.
  checkWindowNumber(lib, window, state.callingRoutine == CALLED_BY_GETANS ? 0 : 1);
  const WindowRecord& record = lib.windowTable[static_cast<std::size_t>(window)];
  if (record.isFree()) {
    raiseWindowError(lib, window, NON_EXISTENT);
  }

  // The record holds the covered rectangle, shadow included. For code 131 covering 9, 28, 22 wide,
  // the frame is recovered as 10, 30, 20 wide.
  const CellRect frame = frameOfCovered(
      CellRect{record.top, record.left, record.width, record.height}, record.shadowType);
  // With a title line, text rows start 2 rows lower, below the divider.
  const int titleRows = splitBorderCode(record.borderCode).titleLine ? 2 : 0;
  state.activeWindow = window;
  state.working = WorkingGeometry{frame.top + titleRows,    frame.left,       frame.width,
                                  frame.height - titleRows, record.attribute, record.borderCode};
}

}  // namespace windows
