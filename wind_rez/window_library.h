#pragma once

#include <array>

#include "platform/platform.h"
#include "platform/text_screen.h"

namespace windows {

// The window library's one state object: its settings, the active window's working
// geometry, the window table and the saved backgrounds, with the services it draws,
// reads keys and sounds through.

// Window numbers: 0 is the transient window (drawn, never saved), 1-20 belong to the
// program, 21 is the answer box of GETANS and 22 is reserved.
inline constexpr int TRANSIENT_WINDOW = 0;
inline constexpr int LAST_PROGRAM_WINDOW = 20;
inline constexpr int ANSWER_WINDOW = 21;
inline constexpr int LAST_WINDOW = 22;
inline constexpr int NO_WINDOW = -1;

// Calling-routine codes: who is at work inside the library.
inline constexpr int CALLED_BY_PROGRAM = 0;
inline constexpr int CALLED_BY_GETANS = 4;

// One per window number. The rectangle is the one the window covers, shadow included.
struct WindowRecord {
  int top = 0;  // 0: the number is free
  int left = 0;
  int width = 0;
  int height = 0;
  int attribute = 0;
  int openingAttribute = 0;  // COLRWIND leaves this copy alone
  int borderCode = 0;
  int shadowType = 0;

  bool isFree() const { return top == 0; }
  friend bool operator==(const WindowRecord&, const WindowRecord&) = default;
};

// The active window's frame, without its shadow. With a title line the top is 2 lower
// and the rows 2 fewer, so that text row 1 is the first row under the divider.
struct WorkingGeometry {
  int top = 0;
  int left = 0;
  int width = 0;
  int rows = 0;
  int attribute = 0;
  int borderCode = 0;
};

struct LibraryState {
  bool initialised = false;
  int activeWindow = NO_WINDOW;
  int previousWindow = NO_WINDOW;
  int callingRoutine = CALLED_BY_PROGRAM;
  int retraceFlag = 0;  // timing only on the old adapters: no effect on this screen
  int soundMode = 0;
  int shadowAttribute = 0;
  int highlightSetting = 0;
  WorkingGeometry working;
  int lastErrorCode = 0;
  // Indexed by window number; window 0 is never saved.
  std::array<platform::CellBlock, LAST_WINDOW + 1> saveBuffers;
};

struct WindowLibrary {
  explicit WindowLibrary(const platform::Platform& platform)
      : screen(platform.screen), keyboard(platform.keyboard), sound(platform.sound) {}

  platform::TextScreen& screen;
  platform::Keyboard& keyboard;
  platform::Sound& sound;
  LibraryState state;
  std::array<WindowRecord, LAST_WINDOW + 1> windowTable;
};

}  // namespace windows
