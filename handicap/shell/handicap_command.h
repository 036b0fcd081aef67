#pragma once

#include <string>

#include "common/command_line.h"

namespace handicap {

// The usage handicap --help shows.
std::string handicapUsage();

// What handicap's arguments ask for; none asks for the program itself.
common::CommandLine readHandicapCommand(int argc, char* const* argv);

}  // namespace handicap
