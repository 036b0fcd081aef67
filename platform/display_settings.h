#pragma once

namespace platform {

// The program's screen colours, chosen from the monitor type. One instance for the
// whole run, owned by the program and read by whoever draws in the screen colours.
struct DisplaySettings {
  bool colourDisplay = false;
  int screenFore = 15;
  int screenBack = 0;
  int screenBorder = 0;
};

}  // namespace platform
