#include "handicap/core/ranking.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/text_rules.h"
#include "handicap/core/day_number.h"

namespace handicap {

namespace layout = horse_layout;

namespace {

int ratingOf(const Race& race, int slot) {
  return readWholeNumber(race.slots[slot], layout::rating);
}

struct TopPair {
  int firstRung;
  int secondRung;
  int nextRung;
};

// Rungs of the first two horses by the gap between their ratings, and the rung the
// third horse takes (1 " 7-5", 2 " 9-5", 3 " 2-1", 4 " 5-2", 5 " 3-1", 6 " 4-1").
TopPair topPair(int gap) {
  if (gap >= 20) {
    return {1, 4, 5};
  }
  if (gap >= 15) {
    return {2, 4, 5};
  }
  if (gap >= 10) {
    return {3, 5, 6};
  }
  if (gap == 0) {
    return {3, 3, 5};
  }
  return {3, 4, 5};
}

// A lone horse gets the rung a leading horse gets, whatever slot 2 still holds.
constexpr int LONE_HORSE_RUNG = 3;

constexpr int LAYOFF_LIMIT = 9999;
constexpr int LONG_LAYOFF = 20;
constexpr int LARGE_DISTANCE_CHANGE = 2;

void put(std::string& line, int column, std::string_view text) {
  line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

// Right-aligned digits of the magnitude, the last `width` when there are more. A
// negative number has its "-" just left of the digits: inside the field when there is
// room, else in the blank column in front of it.
void putNumber(std::string& line, int column, int width, long value) {
  std::string digits = std::to_string(std::labs(value));
  if (digits.size() > static_cast<std::size_t>(width)) {
    digits.erase(0, digits.size() - static_cast<std::size_t>(width));
  }
  const int digitsColumn = column + width - static_cast<int>(digits.size());
  put(line, digitsColumn, digits);
  if (value < 0) {
    put(line, digitsColumn - 1, "-");
  }
}

// The column in front of the base rating is the "-" between the two ratings, so a
// negative base whose digits fill the field moves one column right, into the blanks.
void putBaseRating(std::string& line, long baseRating) {
  constexpr int COLUMN = 35;
  constexpr int WIDTH = 3;
  const bool full = baseRating <= -100;
  putNumber(line, full ? COLUMN + 1 : COLUMN, WIDTH, baseRating);
}

std::string rankingLineOf(const Race& race, int slot) {
  const HorseRecord& record = race.slots[slot];
  std::string line(RANKING_LINE_WIDTH, ' ');

  put(line, 1, readText(record, layout::name));
  putNumber(line, 31, 3, readWholeNumber(record, layout::rating));
  put(line, 34, "-");
  putBaseRating(line, readWholeNumber(record, layout::baseRating));
  std::string odds = race.slotOdds[slot];
  odds.resize(4, ' ');
  put(line, 41, odds);
  putNumber(line, 48, 3, readWholeNumber(record, layout::postPosition));

  const long layoff = layoffOf(race, slot);
  putNumber(line, 53, 4, layoff);
  put(line, 57, layoff > LONG_LAYOFF ? "*" : " ");

  put(line, 60, readText(record, layout::classMove));
  put(line, 64, readText(record, layout::firstAtTrack));
  put(line, 67, readText(record, layout::beatenFavourite));

  const long distanceChange = distanceChangeOf(record);
  putNumber(line, 71, 3, std::labs(distanceChange));
  if (distanceChange < 0) {
    put(line, 71, "-");
  }
  put(line, 74, std::labs(distanceChange) > LARGE_DISTANCE_CHANGE ? "*" : " ");
  return line;
}

}  // namespace

long layoffOf(const Race& race, int slot) {
  const long lastRaceDay = dayNumber(race.tables.daysBeforeMonth,
                                     mmddyyOf(readText(race.slots[slot], layout::lastRaceDate)));
  // Wide arithmetic: a blank last-race date lies some 36000 days back.
  return std::clamp(race.header.raceDay - lastRaceDay, -long{LAYOFF_LIMIT}, long{LAYOFF_LIMIT});
}

long distanceChangeOf(const HorseRecord& record) {
  return readWholeNumber(record, layout::thisDistance) -
         readWholeNumber(record, layout::lastDistance);
}

void sortHorses(Race& race) {
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int slot = 1; slot < race.header.horseCount; ++slot) {
      if (ratingOf(race, slot) < ratingOf(race, slot + 1)) {
        swapSlots(race, slot, slot + 1);
        exchanged = true;
      }
    }
  }
}

void assignOdds(Race& race) {
  const int count = race.header.horseCount;
  const OddsLadder& ladder = race.tables.oddsLadder;
  if (count == 1) {
    race.slotOdds[1] = ladder[LONE_HORSE_RUNG];
  }
  if (count < 2) {
    return;
  }
  const TopPair top = topPair(ratingOf(race, 1) - ratingOf(race, 2));
  race.slotOdds[1] = ladder[top.firstRung];
  race.slotOdds[2] = ladder[top.secondRung];
  int rung = top.nextRung;
  for (int slot = 3; slot <= count; ++slot) {
    race.slotOdds[slot] = ladder[rung];
    // The last horse has no follower to compare with; its own odds are set already.
    if (slot < count && ratingOf(race, slot) != ratingOf(race, slot + 1)) {
      rung = std::min(rung + 1, OddsLadder::size());
    }
  }
}

void buildRankingLines(Race& race) {
  assignOdds(race);
  race.header.raceDay = dayNumber(race.tables.daysBeforeMonth, mmddyyOf(race.header.raceDate));
  for (int slot = 1; slot <= race.header.horseCount; ++slot) {
    race.rankingLine[slot] = rankingLineOf(race, slot);
  }
}

void removeHorse(Race& race, int slot) {
  if (slot < 1 || slot > race.header.horseCount) {
    return;
  }
  swapSlots(race, slot, race.header.horseCount);
  --race.header.horseCount;
  sortHorses(race);
  buildRankingLines(race);
}

std::string browserTitle(const RaceHeader& header) {
  std::string title = "Horse Rankings for ";
  title += common::trimRight(header.trackName);
  title += " ";
  title += common::trimRight(header.raceDate);
  title += " No.";
  title += common::signedNumberText(header.raceNumber);
  return title;
}

}  // namespace handicap
