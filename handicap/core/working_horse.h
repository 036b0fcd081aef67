#pragma once

#include <cstdint>
#include <string>

namespace handicap {

// The horse being entered or updated: the 19 values of the horse form plus the two
// results of the rating. The member defaults are those of a fresh horse form.
struct WorkingHorse {
  std::string name;
  std::string sex;
  std::string classMove;
  std::string beatenFavourite = "N";
  std::string lastRaceDate = "  /  /";
  std::string firstAtTrack = "N";
  std::int16_t rating = 0;
  std::int16_t baseRating = 0;
  std::int16_t thisDistance = 1;
  std::int16_t lastDistance = 1;
  std::int16_t speedRating = 0;
  std::int16_t trackVariant = 0;
  std::string halfMileTime = "00:0";
  std::string finalTime = "0:00:0";
  std::string wonLastRace = "N";
  std::int16_t lengthsBehind = 1;
  std::int16_t lastWeight = 100;
  std::int16_t thisWeight = 100;
  std::string jockeyLast = "N";
  std::string jockeyThis = "N";
  std::int16_t postPosition = 1;

  bool operator==(const WorkingHorse&) const = default;
};

}  // namespace handicap
