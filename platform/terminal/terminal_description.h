#pragma once

#include <string>

namespace platform {

// What the terminfo entry of TERM tells the backend.
struct TerminalDescription {
  std::string problem;  // why the terminal cannot be used; empty when it can
  bool canPlaceCursor = false;
  int colours = -1;
  bool backgroundColourErase = false;
  std::string cursorShape;         // Ss: set the cursor shape, empty when unknown
  std::string cursorShapeReset;    // Se
  std::string alternateScreenOn;   // smcup
  std::string alternateScreenOff;  // rmcup
  int lineCount = -1;              // lines and cols, -1 when not given
  int columnCount = -1;
};

// Reads the entry for term without letting curses end the program when there is
// none (the problem then says so).
TerminalDescription describeTerminal(const std::string& term, int ttyFd);

}  // namespace platform
