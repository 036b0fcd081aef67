#pragma once

#include <optional>
#include <string>

#include "common/command_line.h"

namespace handicap {

// A race ranked from a file instead of on the screen: handicap --rank FILE --date
// MM/DD/YY [--track TRACK] [--race N] [--csv]. The values are as given, unchecked.
struct RankRequest {
  std::string file;  // "-" for standard input
  std::string date;
  std::optional<std::string> track;
  std::optional<std::string> race;
  bool csv = false;
};

struct HandicapCommand {
  common::CommandLine line;
  std::optional<RankRequest> rank;  // with a Run request: rank this instead of starting
};

// The usage handicap --help shows.
std::string handicapUsage();

// What handicap's arguments ask for: the program itself, a race ranked from a file,
// or an answer without the terminal.
HandicapCommand readHandicapCommand(int argc, char* const* argv);

}  // namespace handicap
