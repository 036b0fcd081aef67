#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "common/command_line.h"
#include "handicap/core/race.h"
#include "handicap/shell/handicap_command.h"

namespace handicap {

// A ranking's exit status, what it prints on standard output and what on standard
// error. Nothing goes out before the whole file has been read, so a refused file
// gives one line on standard error and nothing else.
struct BatchOutcome {
  int status = 0;
  std::string out;
  std::string err;
};

// Exit status of a file the horse form would refuse, or that cannot be read.
inline constexpr int RANK_REFUSED = 1;

// Ranks the horses of a CSV text (its header row naming the columns, then one horse a
// row) in the race, as the horse entry would have rated, ranked and listed them. On
// success the ranking (text or CSV) and a warning line for each date the race or
// horse entry would have asked for; otherwise status 1 and one line: fileName:LINE:
// COLUMN: message, or fileName:LINE: message for a row or the file as a whole.
BatchOutcome rankHorses(const RaceHeader& header, bool csv, std::string_view fileName,
                        std::string_view text);

// The same, reading the file to its end or to its first fault.
BatchOutcome rankHorses(const RaceHeader& header, bool csv, std::string_view fileName,
                        std::FILE* input);

// handicap --rank: the arguments checked (a refused one answered as a mistake of the
// command line), the file or standard input read and ranked, the outcome written.
// Returns the exit status.
int runRank(const RankRequest& request, const common::ProgramTexts& texts);

}  // namespace handicap
