#pragma once

#include <termios.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/terminal/screen_writer.h"

// How long the rest of an escape sequence may take to arrive: short enough that Esc
// alone feels immediate.
inline constexpr int ESCAPE_DELAY_MS = 25;

struct screen;   // curses' SCREEN
struct _win_st;  // curses' WINDOW

// The terminal as the program holds it: the tty, the curses session used for the
// set-up and the key input, and what the terminal needs to be put back.
struct TerminalSession {
  int ttyFd = -1;
  std::FILE* ttyFile = nullptr;
  termios shellModes{};  // the tty modes found at the start
  screen* curses = nullptr;
  _win_st* input = nullptr;  // never drawn: a pad, so reading a key repaints nothing
  WriterSettings settings;
  std::string resetBytes;      // undoes what our own drawing changed
  std::string emergencyBytes;  // resetBytes plus what curses would undo itself
  bool active = false;
};

// Checks that there is a terminal to use and opens it: standard input and output
// must be terminals and TERM one that terminfo knows and that can place the cursor.
// Throws TerminalUnavailable with a one-line reason.
void openTerminal(TerminalSession& session);
void closeTerminal(TerminalSession& session);

// Starts curses on the terminal (raw keys, alternate screen) / ends it completely,
// giving the terminal back as it was found.
void startSession(TerminalSession& session);
void endSession(TerminalSession& session);

struct TerminalSize {
  int rows = 0;
  int columns = 0;
};
TerminalSize terminalSize(const TerminalSession& session);
// Tells curses about a new size (it draws nothing: the size only keeps it in step).
void noteTerminalSize(TerminalSession& session, TerminalSize size);

// One unit of keyboard input (a byte or a curses key code) if one arrives within
// waitMilliseconds (0: only what is there already); -1 when none did.
int readInputUnit(TerminalSession& session, int waitMilliseconds);

// Sends bytes to the terminal in one write (more only if the tty takes them in parts).
void writeToTerminal(const TerminalSession& session, std::string_view bytes);
