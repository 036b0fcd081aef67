#pragma once

#include "platform/platform.h"
#include "platform/terminal/terminal_state.h"

namespace platform {

// Keys from the terminal. Every wait shows the screen first and notices signals.
class TerminalKeyboard : public Keyboard {
 public:
  explicit TerminalKeyboard(TerminalState& state) : state_(state) {}

  std::optional<Key> poll() override;
  Key read() override;
  void discardWaiting() override;

 private:
  TerminalState& state_;
};

}  // namespace platform
