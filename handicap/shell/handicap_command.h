#pragma once

#include "common/command_line.h"

// The usage handicap --help shows.
extern const char HANDICAP_USAGE[];

// What handicap's arguments ask for; none asks for the program itself.
CommandLine readHandicapCommand(int argc, char* const* argv);
