#pragma once

#include <string_view>

#include "wind_rez/window_library.h"

namespace windows {

// Numbered windows over whatever is on the screen. Each routine that takes a window
// number first checks that INITWIND has run (error 1) and that the number is allowed
// (error 2): 1-20 from the program, 0 too for OPENWIND; while GETANS is at work any
// number of the table may be used.

// Saves the screen under the window (not for window 0), draws its frame, shadow and
// title, and makes it active. Top or left 100 centres; the actual top row and left
// column are written back only while GETANS is at work. A title starting with "@" is
// centred without the "@". Border codes: see border_code.h; a title line needs at least
// 5 rows.
void OPENWIND(WindowLibrary& lib, int window, std::string_view title, int& top, int& left,
              int width, int rows, int attribute, int borderCode);

// Puts the screen under an open window back (nothing for a free number). With remove
// the window's number is freed too: the answer box of GETANS hands the activity back
// to the window active before it, and a removed active window leaves none active.
void CLOSWIND(WindowLibrary& lib, int window, bool remove);

// Makes an open window the active one (error 6 for a free number).
void ACTVWIND(WindowLibrary& lib, int window);

}  // namespace windows
