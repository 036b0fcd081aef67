#pragma once

#include <string>

#include "common/command_line.h"

namespace enrol {

// The usage enrol --help shows.
std::string enrolUsage();

}  // namespace enrol
