#include "platform/terminal/terminal_keyboard.h"

#include <unistd.h>

#include <csignal>

namespace {

constexpr Key CTRL_C = Key{3, 0};
constexpr Key CTRL_Z = Key{26, 0};

// Takes the input that is there, into decoded keys, and counts the units. Ctrl+Z
// suspends where a shell can continue the program; elsewhere it is an ordinary key.
// Raw mode turns Ctrl+C into a plain character; it still ends the program as the
// interrupt would, since that is what a user pressing it expects. Other keys typed
// while the size notice shows are dropped: they would act on a screen nobody sees.
int takeWaitingInput(TerminalState& state) {
  bool suspend = false;
  int units = 0;
  for (int unit = readInputUnit(state.session, 0); unit >= 0;
       unit = readInputUnit(state.session, 0)) {
    ++units;
    for (const Key key : feedKeyInput(state.decoder, unit)) {
      if (key == CTRL_C) {
        throw ProgramExit{128 + SIGINT};
      }
      if (key == CTRL_Z && getpgrp() != getsid(0)) {
        suspend = true;
      } else if (!showsSizeNotice(state.shown)) {
        state.keys.push_back(key);
      }
    }
  }
  if (suspend) {
    suspendProgram(state);
  }
  return units;
}

// Waits for input up to the given time (-1: no limit) and decodes what came. An
// open sequence is waited for only as long as the escape delay, or not at all
// where curses has waited already.
void awaitInput(TerminalState& state, int waitMilliseconds) {
  const bool open = keyInputOpen(state.decoder);
  const int wait = !open                               ? waitMilliseconds
                   : keyInputAwaitsMore(state.decoder) ? ESCAPE_DELAY_MS
                                                       : 0;
  const InputWait result = waitForInput(state, wait);
  switch (result) {
    case InputWait::Input:
      // Readable yet nothing to read: the terminal is gone.
      if (takeWaitingInput(state) == 0) {
        throw ProgramExit{128 + SIGHUP};
      }
      return;
    case InputWait::HungUp:
      throw ProgramExit{128 + SIGHUP};
    case InputWait::TimePassed:
      if (open) {
        for (const Key key : endKeyInput(state.decoder)) {
          state.keys.push_back(key);
        }
      }
      return;
    case InputWait::Signal:
      return;
  }
}

Key takeKey(TerminalState& state) {
  const Key key = state.keys.front();
  state.keys.pop_front();
  return key;
}

}  // namespace

Key TerminalKeyboard::read() {
  for (;;) {
    attendToSignals(state_);
    if (!state_.keys.empty()) {
      return takeKey(state_);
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
  return takeKey(state_);
}

void TerminalKeyboard::discardWaiting() {
  attendToSignals(state_);
  takeWaitingInput(state_);
  endKeyInput(state_.decoder);
  state_.keys.clear();
}
