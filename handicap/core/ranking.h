#pragma once

#include <string>
#include <string_view>

#include "handicap/core/race.h"

namespace handicap {

// The caption line the rankings list shows above the ranking lines; each caption
// stands one column right of the field it names.
inline constexpr std::string_view RANKING_COLUMN_HEADER =
    "   HORSE                       RATINGS   ODDS    PP   LAY  CL  SH BF    DIS";

inline constexpr int RANKING_LINE_WIDTH = 74;

// The title the rankings list shows over the race: "Horse Rankings for " track, date
// and " No." with the race number.
std::string browserTitle(const RaceHeader& header);

// The days from the last race of the horse in a slot to raceDay, held to -9999..9999,
// as its ranking line shows them.
long layoffOf(const Race& race, int slot);

// This race's distance index less the last race's: negative for a shorter race.
long distanceChangeOf(const HorseRecord& record);

// Orders slots 1..horseCount by rating, highest first; equal ratings keep their order.
void sortHorses(Race& race);

// Gives each horse of the sorted list its odds line from the ladder.
void assignOdds(Race& race);

// assignOdds, then raceDay from raceDate, then one 74-column line per horse.
void buildRankingLines(Race& race);

// Takes the horse in slot 1..horseCount out of the list, then ranks again. A slot
// number outside the list changes nothing.
void removeHorse(Race& race, int slot);

}  // namespace handicap
