#pragma once

#include <string>

#include "common/command_line.h"

// The usage enrol --help shows.
std::string enrolUsage();
