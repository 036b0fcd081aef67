#pragma once

#include <string_view>

#include "handicap/shell/handicap_program.h"

namespace handicap {

// Asks the question in the window library's answer box, centred on the row in the
// inverse of the screen colours, and waits for Y, N or Esc. Stores the answer ('Y',
// 'N' or the Esc character) in lastAnswer and returns it. Only 'Y' means yes.
char askYesNo(HandicapProgram& program, std::string_view question, int row);

}  // namespace handicap
