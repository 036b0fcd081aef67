#include "nscroll/read_key_code.h"

int ReadKeyCode(Keyboard& keyboard) {
  const Key key = keyboard.read();
  if (key.extended()) {
    return -static_cast<int>(key.scan);
  }
  const int code = key.character;
  return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
}
