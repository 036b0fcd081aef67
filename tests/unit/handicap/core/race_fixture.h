#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handicap/core/race.h"

// A race as the program has it after start-up: constant tables loaded, no horses.
inline handicap::Race startedRace() {
  handicap::Race race;
  handicap::loadConstantTables(race.tables);
  return race;
}

// Puts the horse into the next slot, as the horse entry does on "Add this horse".
inline void addHorse(handicap::Race& race, const handicap::WorkingHorse& horse) {
  race.workingHorse = horse;
  ++race.header.horseCount;
  race.currentSlot = race.header.horseCount;
  handicap::storeWorkingHorse(race, race.currentSlot);
}

inline handicap::WorkingHorse horseRated(int rating, const std::string& name = "") {
  handicap::WorkingHorse horse;
  horse.name = name;
  horse.rating = static_cast<std::int16_t>(rating);
  return horse;
}

inline handicap::Race raceWithRatings(const std::vector<int>& ratings) {
  handicap::Race race = startedRace();
  for (const int rating : ratings) {
    addHorse(race, horseRated(rating, " HORSE " + std::to_string(race.header.horseCount + 1)));
  }
  return race;
}
