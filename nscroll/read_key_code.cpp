#include "nscroll/read_key_code.h"

int ReadKeyCode(Keyboard& keyboard) {
  return keyCode(keyboard.read());
}
