#pragma once

#include <string>
#include <string_view>

#include "handicap/core/race.h"

namespace handicap {

// What a ranking prints, from a race whose ranking lines are built.

// The title of the rankings list, its column header and the ranking lines, one line
// each, as the list shows them.
std::string rankingText(const Race& race);

// One CSV row per horse in ranked order under the header row of RANKING_CSV_COLUMNS:
// numbers with their sign, texts without the blanks that align them on the screen.
std::string rankingCsv(const Race& race);

inline constexpr std::string_view RANKING_CSV_COLUMNS =
    "rank,name,rating,base_rating,odds,post_position,layoff,class_move,first_at_track,"
    "beaten_favourite,distance_change";

// A value as RFC 4180 writes it: in double quotes, its own quotes doubled, when it holds
// a comma, a quote or a line break, or begins or ends with a blank; else as it is.
std::string csvValue(std::string_view value);

}  // namespace handicap
