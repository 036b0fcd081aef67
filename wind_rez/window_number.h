#pragma once

#include "wind_rez/window_library.h"

namespace windows {

// Stops the program unless INITWIND has run and the number lies between the lowest
// allowed and 20 (22 while GETANS is at work, whose own numbers are beyond 20).
void checkWindowNumber(WindowLibrary& lib, int window, int lowest);

}  // namespace windows
