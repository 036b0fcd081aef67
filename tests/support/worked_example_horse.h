#pragma once

#include <string>
#include <utility>

#include "handicap/core/working_horse.h"

// The worked example of the rating (283-250), as the horse form hands it back: 6
// furlongs last time and now, 45:3, 1:10:2, two lengths behind, 117 then 114 pounds, a
// better jockey now, post 3, dropping in class, male.
inline handicap::WorkingHorse workedExampleHorse(std::string name = "") {
  handicap::WorkingHorse horse;
  horse.name = std::move(name);
  horse.lastDistance = 4;
  horse.thisDistance = 4;
  horse.speedRating = 85;
  horse.trackVariant = 17;
  horse.halfMileTime = "45:3";
  horse.finalTime = "1:10:2";
  horse.sex = "M";
  horse.wonLastRace = "N";
  horse.lengthsBehind = 2;
  horse.lastWeight = 117;
  horse.thisWeight = 114;
  horse.jockeyLast = "N";
  horse.jockeyThis = "Y";
  horse.postPosition = 3;
  horse.beatenFavourite = "N";
  horse.classMove = "D";
  horse.lastRaceDate = "01/15/90";
  horse.firstAtTrack = "N";
  return horse;
}
