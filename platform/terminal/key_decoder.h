#pragma once

#include <vector>

#include "platform/key.h"

namespace platform {

// Turns the bytes the terminal sends into DOS keys. Escape sequences and UTF-8
// characters span several bytes; the state holds the bytes of one still open.
struct KeyDecoderState {
  std::vector<int> pending;
  bool overlong = false;  // the open sequence outgrew any key's: it is skipped
};

// Takes one byte; returns the keys it completes (none while a sequence is open).
std::vector<Key> feedKeyInput(KeyDecoderState& state, unsigned char byte);

// Nothing more arrived within the escape delay: an open sequence ends here (a lone
// Esc is the Esc key; an unfinished sequence is dropped).
std::vector<Key> endKeyInput(KeyDecoderState& state);

bool keyInputOpen(const KeyDecoderState& state);

}  // namespace platform
