/*
 * Reads handicap's command line with the shared option reader. Help, version and option mistakes
 * come back from common::standardRequest unchanged. Only a plain run goes on to rankCommand, which
 * turns --rank and its companion options into a RankRequest. A run with none of the ranking
 * options gives a HandicapCommand with no rank request. handicapUsage gives the help text, which
 * also describes the horse file the ranking reads.
 */
#include "handicap/shell/handicap_command.h"

#include <string_view>

namespace handicap {

namespace {

// Codes beyond any character: these options have no short form.
enum RankOption { RANK = 256, DATE, TRACK, RACE, CSV };

constexpr option LONG_OPTIONS[] = {
    common::HELP_OPTION,
    common::VERSION_OPTION,
    {"rank", required_argument, nullptr, RANK},
    {"date", required_argument, nullptr, DATE},
    {"track", required_argument, nullptr, TRACK},
    {"race", required_argument, nullptr, RACE},
    {"csv", no_argument, nullptr, CSV},
    {},
};

// Finds a code by a linear search of the table; it is called only with the codes of ranking
// options, whose names are all set.
std::string_view optionName(int code) {
  for (const option& known : LONG_OPTIONS) {
    if (known.val == code) {
      return known.name;
    }
  }
  return {};
}

common::CommandLine mistake(std::string line) {
  return {common::CommandRequest::Mistake, std::move(line)};
}

// The options of a ranking, the last of each one given counting.
HandicapCommand rankCommand(const common::OptionsRead& read) {
  std::optional<std::string> file;
  std::optional<std::string> date;
  RankRequest request;
  int withoutRank = 0;  // the first option given that only a ranking takes
  // Options arrive in the order given, so a later --date or --track overwrites an earlier one.
  for (const auto& [code, argument] : read.options) {
    switch (code) {
      case RANK:
        file = argument;
        break;
      case DATE:
        date = argument;
        break;
      case TRACK:
        request.track = argument;
        break;
      case RACE:
        request.race = argument;
        break;
      case CSV:
        request.csv = true;
        break;
      default:
        // Codes other than the five ranking options skip the check below and the rest of this
        // pass.
        continue;
    }
    // Remembers the first option given other than --rank, for the error: --csv --track X without
    // --rank is reported as "--csv goes with --rank FILE".
    if (code != RANK && withoutRank == 0) {
      withoutRank = code;
    }
  }
  if (!file) {
    if (withoutRank == 0) {
      // No ranking option was given at all, so the result carries no rank request.
      return {};
    }
    return {mistake("--" + std::string(optionName(withoutRank)) + " goes with --rank FILE"), {}};
  }
  // An empty --date counts as missing, so --rank horses.csv --date "" is refused with the same
  // message.
  if (!date || date->empty()) {
    return {mistake("--rank needs the race's --date MM/DD/YY"), {}};
  }
  // The file and the date are copied as given, with no check of their form.
  request.file = *file;
  request.date = *date;
  return {{}, request};
}

}  // namespace

std::string handicapUsage() {
  return common::usageText(
      "handicap",
      "The Plusform Handicapper rates the horses of a race you type in, ranks them and\n"
      "gives each an odds line. It runs full screen on a terminal of at least 80x25;\n"
      "its main menu also starts the order form program, enrol.\n",
      "Rating a race from a file instead, without the screen:\n"
      "  handicap --rank FILE --date MM/DD/YY [--track TRACK] [--race N] [--csv]\n"
      "  --rank FILE    the horses, a CSV file; - reads standard input\n"
      "  --date DATE    the date of the race, MM/DD/YY, from 01/01/87 to 12/31/99\n"
      "  --track TRACK  the track, for the title only\n"
      "  --race N       the race number, 1 to 99, for the title only\n"
      "  --csv          the ranking as CSV, one row per horse under the header row\n"
      "                 rank,name,rating,base_rating,odds,post_position,layoff,\n"
      "                 class_move,first_at_track,beaten_favourite,distance_change\n"
      "FILE's first row names these 19 columns, in any order; every later row is one\n"
      "horse (at most 16), its values written as typed into the horse form: name,\n"
      "last_distance and this_distance (1 to 12, as the form's list), speed_rating,\n"
      "track_variant, half_mile_time (48:2), final_time (1:48:2), sex (M, F or N),\n"
      "won_last_race (Y or N), lengths_behind, last_weight, this_weight, jockey_last\n"
      "and jockey_this (Y or N), post_position, beaten_favourite (Y or N), class_move\n"
      "(U, D or S), last_race_date (MM/DD/YY) and first_at_track (Y or N). A file of\n"
      "one horse, for example:\n"
      "name,last_distance,this_distance,speed_rating,track_variant,half_mile_time,"
      "final_time,sex,won_last_race,lengths_behind,last_weight,this_weight,jockey_last,"
      "jockey_this,post_position,beaten_favourite,class_move,last_race_date,"
      "first_at_track\n"
      "Northern Gale,4,4,85,17,45:3,1:10:2,M,N,2,117,114,N,Y,3,N,D,01/15/90,N\n"
      "The title and the ranking lines of the rankings list go to standard output.\n"
      "The first value the horse form would refuse is named on standard error, as\n"
      "FILE:LINE: COLUMN: and the form's message, with exit status 1.\n"
      "\n"
      "Files, in the current directory:\n"
      "  cap.cfg    the monitor type, C (colour) or M (monochrome); made when missing\n"
      "  enrol.prn  every form enrol prints is added to its end, unless\n"
      "             ENROL_PRINT_COMMAND names a command (such as lp) to pipe it to\n");
}

HandicapCommand readHandicapCommand(int argc, char* const* argv) {
  const common::OptionsRead read =
      common::readOptions("handicap", argc, argv, common::STANDARD_SHORT_OPTIONS, LONG_OPTIONS);
  const common::CommandLine standard = common::standardRequest(read);
  // Help, version or an option mistake wins over any ranking options on the same line, and
  // rankCommand is not reached.
  if (standard.request != common::CommandRequest::Run) {
    return {standard, {}};
  }
  return rankCommand(read);
}

}  // namespace handicap
