#pragma once

#include <string>

namespace platform {

// Appends the shortest sequence that moves the terminal's cursor from one cell to
// another (1-based). fromRow 0 means the cursor's place is not known.
void appendCursorMove(std::string& out, int fromRow, int fromColumn, int row, int column);

}  // namespace platform
