#pragma once

#include "platform/key.h"
#include "platform/platform.h"

namespace windows {

// The code ReadKeyCode gives for a key: an ordinary key gives its code with a-z as
// A-Z, an extended key the negated scan code (Up is -72).
constexpr int keyCode(platform::Key key) {
  if (key.extended()) {
    return -static_cast<int>(key.scan);
  }
  const int code = key.character;
  return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
}

// Waits for one key and gives its code.
int ReadKeyCode(platform::Keyboard& keyboard);

}  // namespace windows
