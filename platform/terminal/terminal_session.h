#pragma once

#include <termios.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/terminal/screen_writer.h"

namespace platform {

// How long the rest of an escape sequence may take to arrive: short enough that Esc
// alone feels immediate.
inline constexpr int ESCAPE_DELAY_MS = 25;

// The terminal as the program holds it: the tty, its modes, and the bytes that
// enter and leave the program's screen. The terminfo entry of TERM says what the
// terminal can do; the modes and the drawing are ours, so nothing is sent that the
// program did not ask for. Keys are read from a descriptor of their own that never
// blocks, so that one poll and one read take a key; drawing goes out through the
// blocking one.
struct TerminalSession {
  int ttyFd = -1;
  int inputFd = -1;
  termios shellModes{};  // the tty modes found at the start
  WriterSettings settings;
  std::string enterBytes;      // the alternate screen, where the terminal has one
  std::string resetBytes;      // undoes what our own drawing changed
  std::string leaveBytes;      // back to the shell's screen
  std::string emergencyBytes;  // for a crash: resetBytes and leaveBytes
  int fallbackRows = 24;       // the entry's size, for a terminal that tells none
  int fallbackColumns = 80;
  bool active = false;
};

// Checks that there is a terminal to use and opens it: standard input and output
// must be terminals and TERM one that terminfo knows and that can place the cursor.
// Throws TerminalUnavailable with a one-line reason.
void openTerminal(TerminalSession& session);
void closeTerminal(TerminalSession& session);

// Takes the terminal (raw modes, alternate screen) / gives it back as it was found.
void startSession(TerminalSession& session);
void endSession(TerminalSession& session);

struct TerminalSize {
  int rows = 0;
  int columns = 0;
};
TerminalSize terminalSize(const TerminalSession& session);

// What one look at the keyboard input found, without waiting.
struct TerminalInput {
  std::size_t count = 0;  // bytes put in the buffer; 0 when none were there
  bool hungUp = false;    // end of file or EIO: the terminal is gone
};
TerminalInput readTerminalInput(const TerminalSession& session, std::span<unsigned char> buffer);

// Sends bytes to the terminal in one write (more only if the tty takes them in parts).
void writeToTerminal(const TerminalSession& session, std::string_view bytes);

}  // namespace platform
