#pragma once

#include "platform/platform.h"

// Waits for one key: an ordinary key gives its code with a-z as A-Z, an extended key
// the negated scan code (Up is -72).
int ReadKeyCode(Keyboard& keyboard);

// The codes SCRLWIND acts on.
inline constexpr int CODE_TAB = 9;
inline constexpr int CODE_ENTER = 13;
inline constexpr int CODE_ESC = 27;
inline constexpr int CODE_HOME = -71;
inline constexpr int CODE_UP = -72;
inline constexpr int CODE_PGUP = -73;
inline constexpr int CODE_END = -79;
inline constexpr int CODE_DOWN = -80;
inline constexpr int CODE_PGDN = -81;
