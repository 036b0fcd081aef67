#pragma once

#include "wind_rez/window_library.h"

namespace windows {

// Every misuse of the library is fatal: the error number (code + the last error
// sub-code) and its message are shown in a box across rows 12-14, the program waits
// for a key and then ends with status 1.

// Codes handed to WINDERR; each selects a block of messages.
inline constexpr int NO_ACTIVE_WINDOW_CODE = 0;
inline constexpr int TEXT_POSITION_CODE = 10;
inline constexpr int LIST_CODE = 20;
inline constexpr int WINDOW_CODE = 70;

// Sub-codes of the window routines (errors 1-6).
inline constexpr int MEMORY_NOT_SET = 1;
inline constexpr int OUT_OF_RANGE = 2;
inline constexpr int BAD_BORDER = 3;
inline constexpr int WINDOW_WONT_FIT = 4;
inline constexpr int SHADOW_WONT_FIT = 5;
inline constexpr int NON_EXISTENT = 6;

// Sub-codes of SCRLWIND (errors 21-23).
inline constexpr int ARRAY_DIMENSION = 1;
inline constexpr int TOO_FEW_ENTRIES = 2;
inline constexpr int TOO_NARROW = 3;

// The window number is shown only with WINDOW_CODE (as "GETANS:" while GETANS is at
// work). Throws ProgramExit{1} after the key.
[[noreturn]] void WINDERR(WindowLibrary& lib, int code, int window);

[[noreturn]] void raiseWindowError(WindowLibrary& lib, int window, int subCode);
[[noreturn]] void raiseNoActiveWindow(WindowLibrary& lib);
[[noreturn]] void raiseTextPositionError(WindowLibrary& lib);
[[noreturn]] void raiseListError(WindowLibrary& lib, int subCode);

}  // namespace windows
