#pragma once

#include <stdexcept>

namespace platform {

// No usable terminal (standard input or output not a terminal, or an unknown TERM):
// what opening and starting the terminal session throw, with a one-line reason.
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace platform
