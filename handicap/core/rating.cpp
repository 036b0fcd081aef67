#include "handicap/core/rating.h"

#include <algorithm>
#include <array>

#include "common/text_rules.h"
#include "handicap/core/whole_number.h"

namespace handicap {

namespace {

constexpr int SPRINT_DISTANCE_LAST = 3;
constexpr int FIRST_DISTANCE = 1;
constexpr int LAST_DISTANCE = 12;

// A winner's final time, in whole seconds, that earns the minimum of 25 points, by
// distance index 1..12.
constexpr std::array<int, LAST_DISTANCE> SLOWEST_FINAL_TIME = {
    59, 64, 70, 76, 81, 87, 100, 103, 109, 115, 128, 154,
};

// The whole-number value of characters first..first+count-1 (1-based) of the text.
int valueAt(std::string_view text, std::size_t first, std::size_t count) {
  if (first > text.size()) {
    return 0;
  }
  return wholeNumber16(common::textToNumber(text.substr(first - 1, count)));
}

int halfMilePoints(int seconds) {
  if (seconds >= 49) {
    return 30;
  }
  if (seconds <= 44) {
    return 55;
  }
  // 48 earns 35, each second faster 5 more.
  return 35 + 5 * (48 - seconds);
}

int finalTimePoints(int lastDistance, int seconds) {
  // The form holds the index to 1..12; anything else takes the nearest table.
  const int index = std::clamp(lastDistance, FIRST_DISTANCE, LAST_DISTANCE);
  const int slowest = SLOWEST_FINAL_TIME[static_cast<std::size_t>(index - 1)];
  return std::clamp(25 + 5 * (slowest - seconds), 25, 75);
}

int jockeyPoints(std::string_view jockeyThis, std::string_view jockeyLast) {
  const bool goodNow = jockeyThis == "Y";
  const bool goodBefore = jockeyLast == "Y";
  if (goodNow && goodBefore) {
    return 5;
  }
  if (goodNow) {
    return 12;
  }
  return goodBefore ? -10 : 0;
}

int postPositionPoints(int thisDistance, int postPosition) {
  const bool sprint = thisDistance <= SPRINT_DISTANCE_LAST;
  if (postPosition >= 8) {
    return 0;
  }
  if (postPosition >= 6) {
    return sprint ? 4 : 2;
  }
  if (postPosition == 5) {
    return sprint ? 7 : 2;
  }
  return sprint ? 7 : 5;
}

// A letter other than U, D or S (the class field left empty) earns nothing, as S.
int classPoints(std::string_view classMove) {
  if (classMove == "U") {
    return -7;
  }
  return classMove == "D" ? 7 : 0;
}

int floorDivide(int value, int divisor) {
  const int quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

void rateWorkingHorse(Race& race) {
  WorkingHorse& horse = race.workingHorse;

  const int halfSeconds = valueAt(horse.halfMileTime, 1, 2);
  const int halfFifths = valueAt(horse.halfMileTime, 4, 1);
  const int finalMinutes = valueAt(horse.finalTime, 1, 1);
  const int finalSeconds = valueAt(horse.finalTime, 3, 2);
  const int finalFifths = valueAt(horse.finalTime, 6, 1);

  const int hmPoints = halfMilePoints(halfSeconds) - halfFifths;
  const int ftPoints0 = finalTimePoints(horse.lastDistance, finalMinutes * 60 + finalSeconds);
  const int ftPoints = ftPoints0 - horse.lengthsBehind - finalFifths;
  const int wtPoints = horse.lastWeight - horse.thisWeight;
  const int jkPoints = jockeyPoints(horse.jockeyThis, horse.jockeyLast);
  const int ppPoints = postPositionPoints(horse.thisDistance, horse.postPosition);
  const int favPoints = horse.beatenFavourite == "Y" ? 5 : 0;
  const int clPoints = classPoints(horse.classMove);

  int baseRating =
      2 * (ftPoints + hmPoints + wtPoints + jkPoints + ppPoints + favPoints + clPoints);
  const bool halfMileMissing = halfSeconds == 0 && halfFifths == 0;
  const bool finalTimeMissing = finalMinutes == 0 && finalSeconds == 0 && finalFifths == 0;
  if (halfMileMissing || finalTimeMissing) {
    baseRating = 0;
  }

  const int spPoints = 3 * floorDivide(horse.speedRating + horse.trackVariant, 10);
  const int sxPoints = horse.sex == "M" ? 3 : 0;

  horse.baseRating = saturate16(baseRating);
  horse.rating = saturate16(baseRating + spPoints + sxPoints);
}

std::string ratingBaseText(std::int16_t rating, std::int16_t baseRating) {
  // A negative base keeps its sign: shown as a bare magnitude it would read as a
  // good horse.
  return common::signedNumberText(rating) + "-" + std::to_string(baseRating);
}

std::string ratingMessage(const WorkingHorse& horse) {
  return std::string(RATING_MESSAGE_LEAD) + ratingBaseText(horse.rating, horse.baseRating);
}

}  // namespace handicap
