#pragma once

#include "screen_driver/screen_library.h"

namespace screen_driver {

// The screen library compiled into the program from screen_driver/screens at
// build time; defined in the generated embedded_library.cpp.
const ScreenLibrary& embeddedLibrary();

}  // namespace screen_driver
