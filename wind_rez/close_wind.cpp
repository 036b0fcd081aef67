/*
 * Puts a window's saved cells back where OPENWIND read them. When removing, it also frees the
 * number and settles which window stays active.
 */
#include "wind_rez/library_error.h"
#include "wind_rez/window_manager.h"
#include "wind_rez/window_number.h"

namespace windows {

void CLOSWIND(WindowLibrary& lib, int window, bool remove) {
  // Window 0 is never saved, so there is nothing to close.
  checkWindowNumber(lib, window, 1);
  LibraryState& state = lib.state;
  const auto index = static_cast<std::size_t>(window);
  const WindowRecord& record = lib.windowTable[index];
  if (record.isFree()) {
    return;
  }
  // The record's top and left belong to the covered rectangle, shadow included, the same corner
  // the buffer was read from.
  lib.screen.writeBlock(record.top, record.left, state.saveBuffers[index]);
  if (!remove) {
    return;
  }

  state.saveBuffers[index] = platform::CellBlock{};
  lib.windowTable[index] = WindowRecord{};
  // The previous window is made active before the calling routine reverts to the program, because
  // ACTVWIND accepts window 0 only while GETANS is at work.
  if (state.callingRoutine == CALLED_BY_GETANS) {
    if (state.previousWindow != NO_WINDOW) {
      ACTVWIND(lib, state.previousWindow);
    }
    state.callingRoutine = CALLED_BY_PROGRAM;
  }
  if (state.activeWindow == window) {
    state.activeWindow = NO_WINDOW;
  }
}

}  // namespace windows
