/*
 * Checks how handicap::rateWorkingHorse scores a horse. Each case sets fields on a WorkingHorse,
 * places it in a started race, rates it and reads back rating and baseRating. Most tables start
 * from plainHorse, whose base comes only from its two times, and isolate one term either by taking
 * off that known part or by comparing with an unchanged horse. The base counts each point twice,
 * so those differences are compared with twice the table points. Other cases vary the
 * worked-example horse, and the last test covers the rating text.
 */
#include "handicap/core/rating.h"

#include <gtest/gtest.h>

#include <string>

#include "race_fixture.h"
#include "support/worked_example_horse.h"

namespace {

// Both results of one rating, so a case can check rating and base together.
struct Rated {
  int rating;
  int baseRating;
};

// Each call rates in a fresh started race, so repeated calls on different horses never see each
// other's results.
Rated rate(const handicap::WorkingHorse& horse) {
  handicap::Race race = startedRace();
  race.workingHorse = horse;
  handicap::rateWorkingHorse(race);
  return {race.workingHorse.rating, race.workingHorse.baseRating};
}

// A horse whose only points come from its times: half-mile 30, no lengths, equal
// weights, no jockey, post or class points, no speed, a filly. Its base rating is
// 2 x (final-time points + half-mile points) and its rating the same.
handicap::WorkingHorse plainHorse() {
  handicap::WorkingHorse horse;
  // Distance index 4 for both races. With post 8 this earns no post points (see
  // PostPositionTable), and lastDistance picks which final-time limits apply.
  horse.lastDistance = 4;
  horse.thisDistance = 4;
  horse.halfMileTime = "49:0";
  // The slowest time that still earns 25 at distance 4, so with the half mile's 30 the base rating
  // is 2 x (25 + 30) = 110.
  horse.finalTime = "1:16:0";
  horse.lengthsBehind = 0;
  horse.lastWeight = 120;
  horse.thisWeight = 120;
  horse.postPosition = 8;
  horse.classMove = "S";
  horse.sex = "F";
  return horse;
}

// Isolates the final-time term by halving the base and taking off the plain horse's 30 half-mile
// points; e.g. distance 4 at "1:16:0" gives 110 / 2 - 30 = 25. Only lastDistance changes, so post
// points stay zero.
int finalTimePoints(int lastDistance, const std::string& finalTime) {
  handicap::WorkingHorse horse = plainHorse();
  horse.lastDistance = static_cast<std::int16_t>(lastDistance);
  horse.finalTime = finalTime;
  return rate(horse).baseRating / 2 - 30;
}

// Isolates the half-mile term the same way, taking off the 25 final-time points that "1:16:0"
// earns at distance 4.
int halfMilePoints(const std::string& halfMileTime) {
  handicap::WorkingHorse horse = plainHorse();
  horse.halfMileTime = halfMileTime;
  return rate(horse).baseRating / 2 - 25;
}

// Formats whole seconds as minutes, two-digit seconds and zero fifths; e.g. 64 gives "1:04:0".
std::string clockText(int seconds) {
  const int s = seconds % 60;
  return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s) + ":0";
}

// Expects exactly one minute digit before the colon and two second digits after it; e.g. "2:34"
// gives 154.
int clockSeconds(const std::string& text) {
  return std::stoi(text.substr(0, 1)) * 60 + std::stoi(text.substr(2, 2));
}

// Each case edits the worked-example horse and gives the expected rating and base. Against "as
// given": a beaten favourite adds 5 points (10 on the base) and moving up costs 14. A class of
// "S", empty or any other letter costs 7, and two more fifths on the final time cost 2. Sex "F" or
// "N" lowers only the rating, by 3, and winning last race or being first at the track changes
// nothing.
TEST(RateWorkingHorse, WorkedExampleAndItsVariations) {
  const struct {
    const char* what;
    void (*change)(handicap::WorkingHorse&);
    Rated expected;
  } cases[] = {
      {"as given", [](handicap::WorkingHorse&) {}, {283, 250}},
      {"sprint from post 6",
       [](handicap::WorkingHorse& h) {
         h.thisDistance = 2;
         h.postPosition = 6;
       },
       {281, 248}},
      {"fifths 4 instead of 2",
       [](handicap::WorkingHorse& h) { h.finalTime = "1:10:4"; },
       {279, 246}},
      {"beaten favourite", [](handicap::WorkingHorse& h) { h.beatenFavourite = "Y"; }, {293, 260}},
      {"moving up", [](handicap::WorkingHorse& h) { h.classMove = "U"; }, {255, 222}},
      {"same class", [](handicap::WorkingHorse& h) { h.classMove = "S"; }, {269, 236}},
      {"class left empty", [](handicap::WorkingHorse& h) { h.classMove = ""; }, {269, 236}},
      {"class another letter", [](handicap::WorkingHorse& h) { h.classMove = "X"; }, {269, 236}},
      {"filly", [](handicap::WorkingHorse& h) { h.sex = "F"; }, {280, 250}},
      {"sex disregarded", [](handicap::WorkingHorse& h) { h.sex = "N"; }, {280, 250}},
      {"heavier now", [](handicap::WorkingHorse& h) { h.thisWeight = 127; }, {257, 224}},
      {"won last race (not rated)",
       [](handicap::WorkingHorse& h) { h.wonLastRace = "Y"; },
       {283, 250}},
      {"first at track (not rated)",
       [](handicap::WorkingHorse& h) { h.firstAtTrack = "Y"; },
       {283, 250}},
  };
  // A fresh copy per case keeps one case's change out of the next.
  for (const auto& c : cases) {
    handicap::WorkingHorse horse = workedExampleHorse();
    c.change(horse);
    const Rated rated = rate(horse);
    // The case label names which variation failed.
    EXPECT_EQ(rated.rating, c.expected.rating) << c.what;
    EXPECT_EQ(rated.baseRating, c.expected.baseRating) << c.what;
  }
}

// Jockey points by this race and last race. "Y" now and "N" last earns 12, the reverse costs 10,
// "Y" both times earns 5, and "N" or empty both times earns nothing.
TEST(RateWorkingHorse, JockeyTable) {
  const struct {
    const char* jockeyThis;
    const char* jockeyLast;
    int points;
  } cases[] = {{"Y", "N", 12}, {"N", "Y", -10}, {"Y", "Y", 5}, {"N", "N", 0}, {"", "", 0}};
  for (const auto& c : cases) {
    handicap::WorkingHorse horse = plainHorse();
    horse.jockeyThis = c.jockeyThis;
    horse.jockeyLast = c.jockeyLast;
    // Comparing with an unchanged plain horse cancels the time terms, and the base counts each
    // point twice.
    EXPECT_EQ(rate(horse).baseRating - rate(plainHorse()).baseRating, 2 * c.points)
        << c.jockeyThis << c.jockeyLast;
  }
}

// Post points by thisDistance. At indexes 1 to 3, posts up to 5 earn 7 and posts 6 and 7 earn 4.
// From index 4, posts up to 4 earn 5 and posts 5 to 7 earn 2. Post 8 or higher earns nothing in
// every row here.
TEST(RateWorkingHorse, PostPositionTable) {
  const struct {
    int thisDistance;
    int postPosition;
    int points;
  } cases[] = {
      {1, 1, 7}, {3, 4, 7},  {3, 5, 7}, {3, 6, 4}, {2, 7, 4}, {3, 8, 0}, {1, 30, 0},
      {4, 1, 5}, {12, 4, 5}, {4, 5, 2}, {9, 6, 2}, {4, 7, 2}, {4, 8, 0}, {12, 30, 0},
  };
  for (const auto& c : cases) {
    handicap::WorkingHorse horse = plainHorse();
    horse.thisDistance = static_cast<std::int16_t>(c.thisDistance);
    horse.postPosition = static_cast<std::int16_t>(c.postPosition);
    EXPECT_EQ(rate(horse).baseRating - rate(plainHorse()).baseRating, 2 * c.points)
        << "distance " << c.thisDistance << " post " << c.postPosition;
  }
}

// For each distance index the table gives the slowest time earning the 25-point floor and the time
// 9 seconds faster earning 70: 45 points over 9 seconds is 5 a second. The checks show that the
// floor holds one second slower and that the scale goes on to 75 one second past the fast limit.
TEST(RateWorkingHorse, FinalTimeEarnsFivePointsASecondBetweenItsLimits) {
  // Per distance index: the time that earns 25 and the time that earns 70.
  const struct {
    const char* earns25;
    const char* earns70;
  } distances[] = {
      {"0:59", "0:50"}, {"1:04", "0:55"}, {"1:10", "1:01"}, {"1:16", "1:07"},
      {"1:21", "1:12"}, {"1:27", "1:18"}, {"1:40", "1:31"}, {"1:43", "1:34"},
      {"1:49", "1:40"}, {"1:55", "1:46"}, {"2:08", "1:59"}, {"2:34", "2:25"},
  };
  // Distance indexes start at 1, so the pre-increment gives the first row index 1.
  int index = 0;
  for (const auto& d : distances) {
    ++index;
    const int slowest = clockSeconds(d.earns25);
    const int fastest = clockSeconds(d.earns70);
    EXPECT_EQ(finalTimePoints(index, clockText(slowest + 1)), 25) << index;
    EXPECT_EQ(finalTimePoints(index, clockText(slowest)), 25) << index;
    // One second under the slowest limit is the first step up, 25 + 5.
    EXPECT_EQ(finalTimePoints(index, clockText(slowest - 1)), 30) << index;
    EXPECT_EQ(finalTimePoints(index, clockText(fastest + 1)), 65) << index;
    EXPECT_EQ(finalTimePoints(index, clockText(fastest)), 70) << index;
    EXPECT_EQ(finalTimePoints(index, clockText(fastest - 1)), 75) << index;
  }
}

// At distance 2 the floor time is "1:04", so "1:02" is 2 seconds faster (25 + 10 = 35) and "0:59"
// is 25 + 25 = 50. "0:54" and "0:50" both give 75, so 75 is the top. At index 12, "2:30" is 4
// seconds under "2:34": 25 + 20 = 45.
TEST(RateWorkingHorse, FinalTimeExamples) {
  const struct {
    int lastDistance;
    const char* finalTime;
    int points;
  } cases[] = {
      {2, "1:04:0", 25}, {2, "1:02:0", 35},  {2, "0:59:0", 50},  {2, "0:54:0", 75},
      {2, "0:50:0", 75}, {11, "2:00:0", 65}, {11, "1:59:0", 70}, {12, "2:30:0", 45},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(finalTimePoints(c.lastDistance, c.finalTime), c.points)
        << c.lastDistance << " " << c.finalTime;
  }
}

// Whole seconds earn 30 at 49 or slower and 5 more for each second faster, up to 55 at 44 or
// faster. Each fifth then takes a point off, even past those limits; e.g. "45:3" is 50 - 3 = 47
// and "59:4" is 30 - 4 = 26.
TEST(RateWorkingHorse, HalfMileTableByWholeSeconds) {
  const struct {
    const char* halfMileTime;
    int points;
  } cases[] = {
      {"59:4", 26}, {"59:0", 30}, {"49:0", 30}, {"48:0", 35}, {"47:0", 40}, {"46:0", 45},
      {"45:0", 50}, {"45:3", 47}, {"44:0", 55}, {"39:0", 55}, {"39:4", 51},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(halfMilePoints(c.halfMileTime), c.points) << c.halfMileTime;
  }
}

// A time of zero seconds and zero fifths, or an empty time, in either field leaves the base at 0
// whatever the other time earns. One fifth is enough for the time to count, as the fastest time
// less that fifth.
TEST(RateWorkingHorse, TimesLeftAtTheirDefaultsGiveNoBaseRating) {
  const struct {
    const char* halfMileTime;
    const char* finalTime;
    int baseRating;
  } cases[] = {
      {"00:0", "0:00:0", 0},
      {"00:0", "1:16:0", 0},
      {"49:0", "0:00:0", 0},
      {"", "", 0},
      {"00:1", "1:16:0", 2 * (25 + 55 - 1)},  // 0 seconds count as the fastest half mile
      {"49:0", "0:00:1", 2 * (75 - 1 + 30)},
  };
  for (const auto& c : cases) {
    handicap::WorkingHorse horse = plainHorse();
    horse.halfMileTime = c.halfMileTime;
    horse.finalTime = c.finalTime;
    EXPECT_EQ(rate(horse).baseRating, c.baseRating) << c.halfMileTime << " " << c.finalTime;
  }

  // On the worked-example horse the zeroed times still leave the rating at 30, so the terms
  // outside the base are added to a zero base.
  handicap::WorkingHorse defaults = workedExampleHorse();
  defaults.halfMileTime = "00:0";
  defaults.finalTime = "0:00:0";
  defaults.sex = "F";
  const Rated rated = rate(defaults);
  EXPECT_EQ(rated.baseRating, 0);
  EXPECT_EQ(rated.rating, 30);
}

// The speed term is 3 for each whole ten of speedRating plus trackVariant, with the remainder
// dropped. So 5 + 5 is one ten (3 points), 199 is 19 tens (57), and 200 + 200 is 40 tens (120).
TEST(RateWorkingHorse, SpeedTermCountsWholeTens) {
  const struct {
    int speedRating;
    int trackVariant;
    int points;
  } cases[] = {
      {0, 0, 0}, {9, 0, 0}, {5, 5, 3}, {19, 0, 3}, {10, 10, 6}, {199, 0, 57}, {200, 200, 120},
  };
  for (const auto& c : cases) {
    handicap::WorkingHorse horse = plainHorse();
    horse.speedRating = static_cast<std::int16_t>(c.speedRating);
    horse.trackVariant = static_cast<std::int16_t>(c.trackVariant);
    const Rated rated = rate(horse);
    // For the plain filly, nothing but the speed term separates rating from base.
    EXPECT_EQ(rated.rating - rated.baseRating, c.points) << c.speedRating << "+" << c.trackVariant;
  }
}

// Each length behind costs a point, so 99 lengths give 2 x (25 - 99 + 30) = -88. Neither value is
// raised to zero when the terms fall below it.
TEST(RateWorkingHorse, AHorseFarBehindRatesNegative) {
  handicap::WorkingHorse horse = plainHorse();
  horse.lengthsBehind = 99;
  EXPECT_EQ(rate(horse).baseRating, 2 * (25 - 99 + 30));
  horse.lastWeight = 90;
  horse.thisWeight = 150;
  // 85 + 17 makes 10 whole tens for the speed term.
  horse.speedRating = 85;
  horse.trackVariant = 17;
  horse.sex = "M";
  const Rated rated = rate(horse);
  EXPECT_EQ(rated.baseRating, -208);
  EXPECT_EQ(rated.rating, -175);
}

// A rating that is not negative gets a leading space and a negative one its minus. Then comes a
// dash and the base with its own sign, with no padding to a width.
TEST(RatingText, ShowsRatingDashBaseDigits) {
  EXPECT_EQ(handicap::ratingBaseText(283, 250), " 283-250");
  EXPECT_EQ(handicap::ratingBaseText(30, 0), " 30-0");
  EXPECT_EQ(handicap::ratingBaseText(0, 0), " 0-0");
  EXPECT_EQ(handicap::ratingBaseText(-175, -208), "-175--208") << "a negative base keeps its sign";

  handicap::WorkingHorse horse = workedExampleHorse();
  horse.rating = 283;
  horse.baseRating = 250;
  // The message reads the rating and base already stored on the horse; it does not rate it.
  EXPECT_EQ(handicap::ratingMessage(horse), "The rating of this horse is 283-250");
}

}  // namespace
