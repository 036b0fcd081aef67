#include "wind_rez/library_setup.h"

namespace windows {

void INITWIND(WindowLibrary& lib, int retraceFlag, int soundMode, int shadowAttribute,
              int highlightSetting) {
  LibraryState& state = lib.state;
  if (!state.initialised) {
    state.initialised = true;
    state.activeWindow = NO_WINDOW;
  }
  state.retraceFlag = retraceFlag;
  state.soundMode = soundMode;
  // A mask rather than a remainder, so that a negative value cannot reach a cell.
  state.shadowAttribute = shadowAttribute & 127;
  state.highlightSetting = highlightSetting;
}

void signal(WindowLibrary& lib) {
  switch (lib.state.soundMode) {
    case 1:
      lib.sound.tone(1200, 0.07);
      break;
    case 2:
      lib.sound.beep();
      break;
    default:
      break;
  }
}

}  // namespace windows
