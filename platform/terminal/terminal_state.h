#pragma once

#include <deque>
#include <filesystem>

#include "platform/key.h"
#include "platform/terminal/bell_limiter.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/screen_writer.h"
#include "platform/terminal/terminal_session.h"
#include "platform/text_screen.h"

namespace platform {

// Everything the terminal backend keeps between calls.
struct TerminalState {
  TextScreen screen;
  TerminalSession session;
  ShownScreen shown;
  KeyDecoderState decoder;
  std::deque<Key> keys;  // decoded, not yet taken
  BellState bell;
  std::filesystem::path programDirectory;
};

// Sends what changed on the grid (nothing while the display is switched off).
void showScreen(TerminalState& state);

// Everything is sent again at the next showScreen (after a resize, a stop, a
// child program).
void repaintAll(TerminalState& state);

// Acts on the signals recorded since the last look: an ending signal throws
// ProgramExit{128 + signal}; a resize or a continue repaints; a stop request
// suspends the program.
void attendToSignals(TerminalState& state);

// Hands the terminal back, stops the job and takes the terminal again when the
// job continues. Does nothing where no job control could continue the program.
void suspendProgram(TerminalState& state);

enum class InputWait { Input, Signal, TimePassed };

// Waits until keyboard input is there (or the terminal has something to say, a
// hang-up say, that a read will tell), a signal comes or the time passes.
// waitMilliseconds -1 waits without limit. One system call, two when a signal came.
InputWait waitForInput(TerminalState& state, int waitMilliseconds);

// Waits for a signal or for the time to pass, leaving keyboard input waiting.
void waitForSignal(int waitMilliseconds);

// Seconds on a steady clock.
double steadySeconds();

}  // namespace platform
