#pragma once

#include <string_view>

#include "wind_rez/window_library.h"

namespace windows {

// Writing into the active window. Text row r and column c stand for screen row
// top + r and column left + c of the working geometry: row 1, column 1 is the first
// cell inside the frame. Column 100 centres.

// Writes the text in the window's attribute. The row must be 1 to rows - 1 (so the
// bottom frame row can be written) and the text must lie within columns 1 to
// width - 2; an empty text writes nothing wherever it is put.
void PRINTW(WindowLibrary& lib, std::string_view text, int row, int column);

// A divider across the whole window, frame columns included, on rows 1 to rows - 2, in
// line style 0 (blank), 1 (single) or 2 (double), its ends matching the frame.
void LINEW(WindowLibrary& lib, int row, int lineStyle);

// The attribute of later writes (value AND 255), kept in the window's record too.
void COLRWIND(WindowLibrary& lib, int attribute);

// The writer under PRINTW, the title and the list lines. Hot position 0 is an ordinary
// write with its position checked (false when it fails); any other hot position skips
// the checks, and one within the text gives that character the hot attribute and hides
// an "@" right after it when at least two characters follow the hot one. A hot position
// past the end therefore places text unchecked with no hot letter.
bool printCore(WindowLibrary& lib, std::string_view text, int row, int column, int hotPosition,
               int hotAttribute);

// The divider without LINEW's row check, for the title line of OPENWIND.
void drawDividerLine(WindowLibrary& lib, int row, int lineStyle);

}  // namespace windows
