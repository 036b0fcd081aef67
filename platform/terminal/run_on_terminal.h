#pragma once

#include <functional>
#include <string_view>

#include "platform/platform.h"

namespace platform {

// The whole life of a program on the terminal: sets the terminal up, runs the
// program, and puts the terminal back whatever way it ends. Returns the exit status:
// 0 at a normal end, the status of a ProgramExit, or 1 (with one line on standard
// error) when there is no usable terminal.
int runOnTerminal(std::string_view programName, int argc, char** argv,
                  const std::function<void(Platform&)>& program);

}  // namespace platform
