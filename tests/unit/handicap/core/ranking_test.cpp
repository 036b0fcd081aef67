/*
 * Checks the ranking step that orders the stored horses, gives each one odds from the constant
 * ladder and formats one fixed-width text line per horse. sortHorses orders slots 1 to horseCount
 * by rating, and assignOdds fills slotOdds from the ratings in slot order. buildRankingLines
 * writes odds and a line for each listed slot in its current order, and it sets the race day from
 * the race date. removeHorse drops a horse and redoes the ranking, and browserTitle builds the
 * results heading.
 */
#include "handicap/core/ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_rules.h"
#include "race_fixture.h"

namespace {

// Reads only slots 1 to horseCount, the numbered horses of the list.
std::vector<std::string> oddsOf(const handicap::Race& race) {
  std::vector<std::string> odds;
  for (int slot = 1; slot <= race.header.horseCount; ++slot) {
    odds.push_back(race.slotOdds[slot]);
  }
  return odds;
}

// Names come back padded to their stored width, so they are trimmed before comparing with the
// short test names.
std::vector<std::string> namesOf(const handicap::Race& race) {
  std::vector<std::string> names;
  for (int slot = 1; slot <= race.header.horseCount; ++slot) {
    names.emplace_back(
        common::trimRight(handicap::readText(race.slots[slot], handicap::horse_layout::name)));
  }
  return names;
}

// Pads to the 29-character name field that starts each ranking line.
std::string padded(const std::string& name) {
  return name + std::string(29 - name.size(), ' ');
}

// Equal ratings keep their entry order (A, C, F at 240; B, D at 250), so the sort is stable, and
// the negative rating goes last.
TEST(SortHorses, PutsHighestRatingFirstAndKeepsTiesInOrder) {
  handicap::Race race = startedRace();
  const std::vector<std::pair<int, std::string>> horses = {
      {240, " A"}, {250, " B"}, {240, " C"}, {250, " D"}, {-20, " E"}, {240, " F"}, {260, " G"},
  };
  for (const auto& [rating, name] : horses) {
    addHorse(race, horseRated(rating, name));
  }
  handicap::sortHorses(race);
  EXPECT_EQ(namesOf(race), (std::vector<std::string>{" G", " B", " D", " A", " C", " F", " E"}));
}

// With horseCount lowered to 2, the 300 in slot 3 stays there instead of moving to the top.
TEST(SortHorses, LeavesSlotsPastTheListAlone) {
  handicap::Race race = raceWithRatings({200, 250, 300});
  race.header.horseCount = 2;
  handicap::sortHorses(race);
  EXPECT_EQ(handicap::readWholeNumber(race.slots[1], handicap::horse_layout::rating), 250);
  EXPECT_EQ(handicap::readWholeNumber(race.slots[2], handicap::horse_layout::rating), 200);
  EXPECT_EQ(handicap::readWholeNumber(race.slots[3], handicap::horse_layout::rating), 300);
}

TEST(AssignOdds, HandsOutTheLadderByRank) {
  // The first horse's lead over the second picks the opening rungs. A lead of 20 or more starts at
  // 7-5, 15 to 19 starts at 9-5, and anything less starts at 2-1. The second horse shares 2-1 when
  // level, gets 3-1 after a lead of 10 to 14, and gets 5-2 otherwise. The third takes the rung
  // after the second's but never shorter than 3-1, even when level. From the fourth on, a level
  // horse shares the odds above it and any other takes the next rung.
  const struct {
    std::vector<int> ratings;
    std::vector<std::string> odds;
  } cases[] = {
      {{250, 240, 230, 230, 200}, {" 2-1", " 3-1", " 4-1", " 4-1", " 5-1"}},
      {{300, 280}, {" 7-5", " 5-2"}},
      {{300, 281}, {" 9-5", " 5-2"}},
      {{300, 285}, {" 9-5", " 5-2"}},
      {{300, 286}, {" 2-1", " 3-1"}},
      {{300, 290}, {" 2-1", " 3-1"}},
      {{300, 291}, {" 2-1", " 5-2"}},
      {{300, 299}, {" 2-1", " 5-2"}},
      {{300, 300}, {" 2-1", " 2-1"}},
      {{280, 260, 260}, {" 7-5", " 5-2", " 3-1"}},
      {{300, 300, 300}, {" 2-1", " 2-1", " 3-1"}},
      {{300, 290, 290}, {" 2-1", " 3-1", " 4-1"}},
      {{300, 300, 290, 290, 290, 280}, {" 2-1", " 2-1", " 3-1", " 3-1", " 3-1", " 4-1"}},
      {{10, -5, -5, -30}, {" 9-5", " 5-2", " 3-1", " 4-1"}},
  };
  // Each race is built in falling rating order, so the odds are checked in the given order without
  // sorting.
  for (const auto& c : cases) {
    handicap::Race race = raceWithRatings(c.ratings);
    handicap::assignOdds(race);
    EXPECT_EQ(oddsOf(race), c.odds) << "first rating " << c.ratings.front();
  }
}

// Sixteen ratings 10 apart take one rung each, reaching 10-1 at the sixth horse and staying there.
// Sixteen level ratings give 2-1 to the first two and 3-1 to all the rest.
TEST(AssignOdds, SixteenHorsesStopAtTheLongestOdds) {
  std::vector<int> different;
  for (int rating = 300; different.size() < 16; rating -= 10) {
    different.push_back(rating);
  }
  handicap::Race race = raceWithRatings(different);
  handicap::assignOdds(race);
  std::vector<std::string> expected = {" 2-1", " 3-1", " 4-1", " 5-1", " 8-1"};
  expected.resize(16, "10-1");
  EXPECT_EQ(oddsOf(race), expected);

  handicap::Race level = raceWithRatings(std::vector<int>(16, 250));
  handicap::assignOdds(level);
  std::vector<std::string> shared = {" 2-1", " 2-1"};
  shared.resize(16, " 3-1");
  EXPECT_EQ(oddsOf(level), shared);
}

// Lowering horseCount leaves a stale rating in slot 2. The lone horse must still get 2-1, whether
// slot 2 is 50 below it, level, or above it.
TEST(AssignOdds, ALoneHorseIgnoresWhatSlotTwoStillHolds) {
  handicap::Race race = raceWithRatings({250});
  handicap::assignOdds(race);
  EXPECT_EQ(race.slotOdds[1], " 2-1");

  for (const int stale : {200, 250, 260, 240}) {
    handicap::Race earlier = raceWithRatings({250, stale});
    earlier.header.horseCount = 1;
    handicap::assignOdds(earlier);
    EXPECT_EQ(earlier.slotOdds[1], " 2-1") << "slot 2 rated " << stale;
  }
}

// Each test starts with race date 04/01/91 and reuses one race.
class RankingLineTest : public testing::Test {
 protected:
  RankingLineTest() { race.header.raceDate = "04/01/91"; }

  // Builds the lines for one horse with the given changes and returns its line.
  std::string lineFor(const handicap::WorkingHorse& horse) {
    // Clears the list without clearing any slot, so addHorse overwrites slot 1 and only this horse
    // is ranked, always at 2-1.
    race.header.horseCount = 0;
    addHorse(race, horse);
    handicap::buildRankingLines(race);
    return race.rankingLine[1];
  }

  // Its last race of 03/01/91 is 31 days before the race date, which is why its default line shows
  // 31*.
  static handicap::WorkingHorse horse() {
    handicap::WorkingHorse h;
    h.name = " SEA HERO";
    h.rating = 283;
    h.baseRating = 250;
    h.postPosition = 3;
    h.lastRaceDate = "03/01/91";
    h.classMove = "D";
    h.thisDistance = 4;
    h.lastDistance = 4;
    return h;
  }

  handicap::Race race = startedRace();
};

TEST_F(RankingLineTest, WholeLinesOfARankedList) {
  // Easy Goer is added first but rated 20 below Sea Hero, so sorting puts Sea Hero on top at 7-5
  // and Easy Goer at 5-2. Easy Goer's last race is 20 days back and gets no star, and its distance
  // change of 2 minus 6 shows as a starred - 4.
  handicap::WorkingHorse second = horse();
  second.name = " EASY GOER";
  second.rating = 263;
  second.baseRating = 230;
  second.postPosition = 12;
  second.lastRaceDate = "03/12/91";
  second.classMove = "U";
  second.firstAtTrack = "Y";
  second.beatenFavourite = "Y";
  second.thisDistance = 2;
  second.lastDistance = 6;
  addHorse(race, second);
  addHorse(race, horse());
  // Cleared so the final check shows buildRankingLines set raceDay from the race date: 1 April
  // 1991 is day 4109 when 1 January 1980 is day 1.
  race.header.raceDay = 0;

  handicap::sortHorses(race);
  handicap::buildRankingLines(race);

  //                          columns 30 ... 74
  EXPECT_EQ(race.rankingLine[1],
            padded(" SEA HERO") + " 283-250    7-5     3    31*  D   N  N     0 ");
  EXPECT_EQ(race.rankingLine[2],
            padded(" EASY GOER") + " 263-230    5-2    12    20   U   Y  Y   - 4*");
  EXPECT_EQ(race.rankingLine[1].size(), 74U);
  EXPECT_EQ(race.header.raceDay, 4109);
}

TEST_F(RankingLineTest, NameIsCutToItsStoredWidth) {
  handicap::WorkingHorse h = horse();
  h.name = " ABCDEFGHIJKLMNOPQRSTUVWXYZ123";
  EXPECT_EQ(lineFor(h),
            " ABCDEFGHIJKLMNOPQRSTUVWXYZ12 283-250    2-1     3    31*  D   N  N     0 ");
}

// The rating fills four columns, then a minus, then the base rating right-aligned in three. A
// wider base such as -108 uses one of the spaces after it, so the odds at column 41 never move,
// and 1234 shows as 234.
TEST_F(RankingLineTest, RatingsWithTheirSigns) {
  const struct {
    int rating;
    int baseRating;
    const char* columns30to40;
  } cases[] = {
      {283, 250, " 283-250   "},   {5, 0, "   5-  0   "},       {-5, -9, "  -5- -9   "},
      {-15, -15, " -15--15   "},   {-150, -108, "-150--108  "}, {-99, 99, " -99- 99   "},
      {1234, 1234, " 234-234   "},
  };
  for (const auto& c : cases) {
    handicap::WorkingHorse h = horse();
    h.rating = static_cast<std::int16_t>(c.rating);
    h.baseRating = static_cast<std::int16_t>(c.baseRating);
    const std::string line = lineFor(h);
    EXPECT_EQ(line.substr(29, 11), c.columns30to40) << c.rating << " " << c.baseRating;
    EXPECT_EQ(line.substr(40, 4), " 2-1") << "odds stay in place";
  }
}

// The layoff is race day minus last race day, held within -9999 to 9999 and starred above 20. A
// blank last date reads as 0 January 1900, far enough back to hit the cap. A last race after the
// race date gives a negative count.
TEST_F(RankingLineTest, LayoffIsCappedAndStarredAfterTwentyDays) {
  const struct {
    const char* raceDate;
    const char* lastRaceDate;
    const char* columns52to57;
  } cases[] = {
      {"04/01/91", "03/11/91", "   21*"}, {"04/01/91", "03/12/91", "   20 "},
      {"04/01/91", "04/01/91", "    0 "}, {"04/01/84", "03/15/84", "   17 "},
      {"03/01/84", "02/28/84", "    2 "}, {"04/01/91", "04/01/61", " 9999*"},
      {"04/01/91", "  /  /  ", " 9999*"}, {"04/01/91", "04/06/91", "   -5 "},
      {"04/01/61", "04/01/91", "-9999 "},
  };
  for (const auto& c : cases) {
    race.header.raceDate = c.raceDate;
    handicap::WorkingHorse h = horse();
    h.lastRaceDate = c.lastRaceDate;
    EXPECT_EQ(lineFor(h).substr(51, 6), c.columns52to57) << c.raceDate << " " << c.lastRaceDate;
  }
}

// The change is this distance minus last. Its minus sits in a fixed column before a two-column
// magnitude, with a star when the magnitude is 3 or more.
TEST_F(RankingLineTest, DistanceChangeWithItsOwnMinusAndStar) {
  const struct {
    int thisDistance;
    int lastDistance;
    const char* columns70to74;
  } cases[] = {
      {2, 6, " - 4*"}, {6, 4, "   2 "}, {7, 4, "   3*"},  {4, 4, "   0 "},
      {4, 6, " - 2 "}, {4, 7, " - 3*"}, {1, 12, " -11*"}, {12, 1, "  11*"},
  };
  for (const auto& c : cases) {
    handicap::WorkingHorse h = horse();
    h.thisDistance = static_cast<std::int16_t>(c.thisDistance);
    h.lastDistance = static_cast<std::int16_t>(c.lastDistance);
    EXPECT_EQ(lineFor(h).substr(69, 5), c.columns70to74) << c.thisDistance << "/" << c.lastDistance;
  }
}

// These are 0-based indexes, while the column numbers named in the line tests start at 1.
TEST(RankingColumnHeader, CaptionsStandOneColumnRightOfTheirFields) {
  EXPECT_EQ(handicap::RANKING_COLUMN_HEADER.substr(31, 7), "RATINGS");
  EXPECT_EQ(handicap::RANKING_COLUMN_HEADER.substr(41, 4), "ODDS");
}

// Removing slot 1 leaves 240 and 230, ten apart, so the new odds are 2-1 and 3-1. The lines are
// rebuilt to start with the horse that moved up.
TEST(RemoveHorse, TakesTheHorseOutAndRanksAgain) {
  handicap::Race race = raceWithRatings({250, 240, 230});
  race.header.raceDate = "04/01/91";
  handicap::removeHorse(race, 1);
  EXPECT_EQ(race.header.horseCount, 2);
  EXPECT_EQ(handicap::readWholeNumber(race.slots[1], handicap::horse_layout::rating), 240);
  EXPECT_EQ(handicap::readWholeNumber(race.slots[2], handicap::horse_layout::rating), 230);
  EXPECT_EQ(oddsOf(race), (std::vector<std::string>{" 2-1", " 3-1"}));
  EXPECT_EQ(race.rankingLine[1].substr(0, 8), " HORSE 2");
  // The removed horse waits just past the list.
  EXPECT_EQ(handicap::readWholeNumber(race.slots[3], handicap::horse_layout::rating), 250);
}

TEST(RemoveHorse, TheLastHorseLeavesAnEmptyList) {
  handicap::Race race = raceWithRatings({250});
  handicap::removeHorse(race, 1);
  EXPECT_EQ(race.header.horseCount, 0);
}

// A slot of 0 or less, or past horseCount, is ignored rather than thrown on, unlike in
// storeWorkingHorse. Slot 3 is a real slot but past the two-horse list.
TEST(RemoveHorse, ASlotOutsideTheListChangesNothing) {
  for (const int slot : {-1, 0, 3, 17}) {
    handicap::Race race = raceWithRatings({250, 240});
    const handicap::HorseRecord first = race.slots[1];
    handicap::removeHorse(race, slot);
    EXPECT_EQ(race.header.horseCount, 2) << slot;
    EXPECT_EQ(race.slots[1].bytes, first.bytes) << slot;
  }
}

// Trailing spaces of the track are trimmed before the date and race number are added.
TEST(BrowserTitle, NamesTrackDateAndRaceNumber) {
  handicap::RaceHeader header;
  header.trackName = "SARATOGA" + std::string(26, ' ');
  header.raceDate = "01/15/91";
  header.raceNumber = 5;
  EXPECT_EQ(handicap::browserTitle(header), "Horse Rankings for SARATOGA 01/15/91 No. 5");
  header.raceNumber = 12;
  EXPECT_EQ(handicap::browserTitle(header), "Horse Rankings for SARATOGA 01/15/91 No. 12");
}

}  // namespace
