#pragma once

#include "wind_rez/window_library.h"

namespace windows {

// Must run before any other routine of the library. The first call marks the library
// set up with no active window; every call stores the four settings, the shadow
// attribute kept to 0-127.
void INITWIND(WindowLibrary& lib, int retraceFlag, int soundMode, int shadowAttribute,
              int highlightSetting);

// The library's short call for attention: sound mode 1 is a 1200 Hz tone of 0.07
// ticks, 2 the beep, anything else silence.
void signal(WindowLibrary& lib);

}  // namespace windows
