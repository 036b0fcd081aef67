/*
 * Checks a window number before a routine uses it, the initialisation check coming first.
 */
#include "wind_rez/window_number.h"

#include "wind_rez/library_error.h"

namespace windows {

void checkWindowNumber(WindowLibrary& lib, int window, int lowest) {
  if (!lib.state.initialised) {
    raiseWindowError(lib, window, MEMORY_NOT_SET);
  }
  // Under GETANS numbers up to 22 pass; otherwise only numbers up to 20 do.
  const int highest =
      lib.state.callingRoutine == CALLED_BY_GETANS ? LAST_WINDOW : LAST_PROGRAM_WINDOW;
  if (window < lowest || window > highest) {
    raiseWindowError(lib, window, OUT_OF_RANGE);
  }
}

}  // namespace windows
