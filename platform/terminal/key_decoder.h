#pragma once

#include <vector>

#include "platform/key.h"

namespace platform {

// Turns keyboard input into DOS keys. Input comes in units: a byte (0-255) as the
// terminal sent it, or a curses key code (256 and above) for a sequence curses
// recognised itself. Escape sequences and UTF-8 characters span several units;
// the state holds the units of one still open.
struct KeyDecoderState {
  std::vector<int> pending;
  bool overlong = false;  // the open sequence outgrew any key's: it is skipped
};

// Takes one unit; returns the keys it completes (none while a sequence is open).
std::vector<Key> feedKeyInput(KeyDecoderState& state, int unit);

// Nothing more arrived within the escape delay: an open sequence ends here (a lone
// Esc is the Esc key; an unfinished sequence is dropped).
std::vector<Key> endKeyInput(KeyDecoderState& state);

bool keyInputOpen(const KeyDecoderState& state);

// Whether the open sequence is worth the escape delay. Curses, reading keys in
// keypad mode, hands over an Esc only once the delay has passed with nothing that
// continues a key it knows, so an open Esc sequence has had its wait; a character
// whose last bytes are missing has not.
bool keyInputAwaitsMore(const KeyDecoderState& state);

}  // namespace platform
