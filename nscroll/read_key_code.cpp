/*
 * Waits for one key and converts it with keyCode.
 */
#include "nscroll/read_key_code.h"

namespace windows {

int ReadKeyCode(platform::Keyboard& keyboard) {
  return keyCode(keyboard.read());
}

}  // namespace windows
