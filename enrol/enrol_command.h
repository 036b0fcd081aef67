#pragma once

#include "common/command_line.h"

// The usage enrol --help shows.
extern const char ENROL_USAGE[];

// What enrol's arguments ask for; none asks for the program itself.
CommandLine readEnrolCommand(int argc, char* const* argv);
