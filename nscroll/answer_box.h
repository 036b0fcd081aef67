#pragma once

#include <string_view>

#include "wind_rez/window_library.h"

namespace windows {

// Asks with the prompt in a framed box of 3 rows, width = prompt length + 4, at (row,
// column), and waits for one of the allowed characters (either case) or Esc; every
// other key is ignored. An extended key counts as its scan-code character. Returns the
// answer upper-cased (27 for Esc) and writes the box's actual position back. The box
// is gone afterwards and the window active before it is active again.
void GETANS(WindowLibrary& lib, std::string_view prompt, std::string_view allowed, char& answer,
            int& row, int& column, int attribute, int frameCode);

}  // namespace windows
