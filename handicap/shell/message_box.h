#pragma once

#include <string_view>

#include "handicap/shell/handicapper.h"
#include "wind_rez/window_library.h"

namespace handicap {

// The text centred in a framed box of 3 rows at (row, column), black on light grey, on
// the transient window: nothing is saved under it and it stays until the next screen.
void showMessageBox(windows::WindowLibrary& windows, std::string_view text, int row, int column);

// A message box the user must acknowledge: the box, an 800 Hz tone, then one key.
void showNoticeBox(Handicapper& handicapper, std::string_view text, int row, int column);

}  // namespace handicap
