#include "platform/terminal/terminal_keyboard.h"

#include <unistd.h>

#include <array>
#include <csignal>

namespace platform {

namespace {

constexpr Key CTRL_C = Key{3, 0};
constexpr Key CTRL_Z = Key{26, 0};
// Enough for any paste to come in a few reads, and for a typed key in one.
constexpr std::size_t READ_SIZE = 256;

// Keys typed while the size notice shows, Esc among them, are dropped: they would
// act on a screen nobody sees.
void acceptKey(TerminalState& state, Key key) {
  if (!showsSizeNotice(state.shown)) {
    state.keys.push_back(key);
  }
}

// Takes the input that is there into decoded keys: one read, more only while they
// fill the buffer. Only the end of the terminal is a hang-up. Raw mode turns Ctrl+C
// into a plain character; it still ends the program as the interrupt would, since
// that is what a user pressing it expects. Ctrl+Z suspends where a shell can
// continue the program; elsewhere it is an ordinary key.
void takeWaitingInput(TerminalState& state) {
  bool suspend = false;
  std::array<unsigned char, READ_SIZE> buffer;
  for (;;) {
    const TerminalInput input = readTerminalInput(state.session, buffer);
    if (input.hungUp) {
      throw ProgramExit{128 + SIGHUP};
    }
    for (std::size_t i = 0; i < input.count; ++i) {
      for (const Key key : feedKeyInput(state.decoder, buffer[i])) {
        if (key == CTRL_C) {
          throw ProgramExit{128 + SIGINT};
        }
        if (key == CTRL_Z && getpgrp() != getsid(0)) {
          suspend = true;
        } else {
          acceptKey(state, key);
        }
      }
    }
    if (input.count < buffer.size()) {
      break;
    }
  }
  if (suspend) {
    suspendProgram(state);
  }
}

// Waits for input up to the given time (-1: no limit) and decodes what came. An
// open sequence is waited for only as long as the escape delay: then it ends (a
// lone Esc is the Esc key).
void awaitInput(TerminalState& state, int waitMilliseconds) {
  const bool open = keyInputOpen(state.decoder);
  switch (waitForInput(state, open ? ESCAPE_DELAY_MS : waitMilliseconds)) {
    case InputWait::Input:
      takeWaitingInput(state);
      return;
    case InputWait::TimePassed:
      if (open) {
        for (const Key key : endKeyInput(state.decoder)) {
          acceptKey(state, key);
        }
      }
      return;
    case InputWait::Signal:
      return;
  }
}

Key nextKey(TerminalState& state) {
  const Key key = state.keys.front();
  state.keys.pop_front();
  return key;
}

}  // namespace

Key TerminalKeyboard::read() {
  for (;;) {
    attendToSignals(state_);
    if (!state_.keys.empty()) {
      return nextKey(state_);
    }
    showScreen(state_);
    awaitInput(state_, -1);
  }
}

// Polling is no wait, so it shows nothing: a screen half drawn before the program
// throws away keys typed ahead would invite keys that are then thrown away.
std::optional<Key> TerminalKeyboard::poll() {
  attendToSignals(state_);
  if (state_.keys.empty()) {
    awaitInput(state_, 0);
    if (keyInputOpen(state_.decoder)) {
      awaitInput(state_, 0);  // let an open sequence finish or end
    }
  }
  if (state_.keys.empty()) {
    return std::nullopt;
  }
  return nextKey(state_);
}

void TerminalKeyboard::discardWaiting() {
  attendToSignals(state_);
  takeWaitingInput(state_);
  endKeyInput(state_.decoder);
  state_.keys.clear();
}

}  // namespace platform
