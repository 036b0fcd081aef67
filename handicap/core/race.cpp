/*
 * Moves a horse between the working horse form and its packed slot record. Storing writes each
 * field into its place. Loading reads each field back, dropping the trailing pad blanks and
 * rounding the floats to whole numbers. Swapping exchanges two records but leaves the reserved
 * bytes of each slot where they are. raceLabelFor builds the label of the race from its header.
 */
#include "handicap/core/race.h"

#include <algorithm>

#include "common/text_rules.h"

namespace handicap {

namespace layout = horse_layout;

void storeWorkingHorse(Race& race, int slot) {
  const WorkingHorse& horse = race.workingHorse;
  // Slots count from 1; a number outside 1..16 throws std::out_of_range.
  HorseRecord& record = race.slots[slot];
  // A text longer than its place is cut without notice, so a name keeps only its first 29
  // characters.
  writeText(record, layout::name, horse.name);
  writeText(record, layout::sex, horse.sex);
  writeText(record, layout::classMove, horse.classMove);
  writeText(record, layout::beatenFavourite, horse.beatenFavourite);
  writeText(record, layout::lastRaceDate, horse.lastRaceDate);
  writeText(record, layout::firstAtTrack, horse.firstAtTrack);
  // Numbers go in as floats; loading them back rounds them to whole numbers.
  writeFloat(record, layout::rating, horse.rating);
  writeFloat(record, layout::baseRating, horse.baseRating);
  writeFloat(record, layout::thisDistance, horse.thisDistance);
  writeFloat(record, layout::lastDistance, horse.lastDistance);
  writeFloat(record, layout::speedRating, horse.speedRating);
  writeFloat(record, layout::trackVariant, horse.trackVariant);
  writeText(record, layout::halfMileTime, horse.halfMileTime);
  writeText(record, layout::finalTime, horse.finalTime);
  writeText(record, layout::wonLastRace, horse.wonLastRace);
  writeFloat(record, layout::lengthsBehind, horse.lengthsBehind);
  writeFloat(record, layout::lastWeight, horse.lastWeight);
  writeFloat(record, layout::thisWeight, horse.thisWeight);
  writeText(record, layout::jockeyLast, horse.jockeyLast);
  writeText(record, layout::jockeyThis, horse.jockeyThis);
  writeFloat(record, layout::postPosition, horse.postPosition);
}

namespace {

// The padding is the record's, not the horse's: a text comes back as it was typed.
std::string unpadded(const HorseRecord& record, TextPlace place) {
  // Only trailing blanks are dropped, so a leading blank that was typed survives.
  return std::string(common::trimRight(readText(record, place)));
}

}  // namespace

void loadWorkingHorse(Race& race, int slot) {
  const HorseRecord& record = race.slots[slot];
  WorkingHorse& horse = race.workingHorse;
  horse.name = unpadded(record, layout::name);
  horse.sex = unpadded(record, layout::sex);
  horse.classMove = unpadded(record, layout::classMove);
  horse.beatenFavourite = unpadded(record, layout::beatenFavourite);
  horse.lastRaceDate = unpadded(record, layout::lastRaceDate);
  horse.firstAtTrack = unpadded(record, layout::firstAtTrack);
  horse.rating = readWholeNumber(record, layout::rating);
  horse.baseRating = readWholeNumber(record, layout::baseRating);
  horse.thisDistance = readWholeNumber(record, layout::thisDistance);
  horse.lastDistance = readWholeNumber(record, layout::lastDistance);
  horse.speedRating = readWholeNumber(record, layout::speedRating);
  horse.trackVariant = readWholeNumber(record, layout::trackVariant);
  horse.halfMileTime = unpadded(record, layout::halfMileTime);
  horse.finalTime = unpadded(record, layout::finalTime);
  horse.wonLastRace = unpadded(record, layout::wonLastRace);
  horse.lengthsBehind = readWholeNumber(record, layout::lengthsBehind);
  horse.lastWeight = readWholeNumber(record, layout::lastWeight);
  horse.thisWeight = readWholeNumber(record, layout::thisWeight);
  horse.jockeyLast = unpadded(record, layout::jockeyLast);
  horse.jockeyThis = unpadded(record, layout::jockeyThis);
  horse.postPosition = readWholeNumber(record, layout::postPosition);
}

void swapSlots(Race& race, int first, int second) {
  auto& a = race.slots[first].bytes;
  auto& b = race.slots[second].bytes;
  // The exchange runs in two ranges around bytes 49..52, so each slot keeps its own reserved
  // bytes.
  const auto reservedStart = static_cast<std::ptrdiff_t>(layout::RESERVED_OFFSET);
  const auto reservedEnd = reservedStart + static_cast<std::ptrdiff_t>(layout::RESERVED_SIZE);
  // Bytes 0..48: the texts, the rating and the base rating.
  std::swap_ranges(a.begin(), a.begin() + reservedStart, b.begin());
  // Bytes 53..97: the distances through the post position.
  std::swap_ranges(a.begin() + reservedEnd, a.end(), b.begin() + reservedEnd);
}

void resetWorkingHorse(Race& race) {
  // Every field goes back to its default, leaving no trace of the last horse.
  race.workingHorse = WorkingHorse{};
}

std::string raceLabelFor(const RaceHeader& header) {
  // No blank is added between the date and the number, because the number text brings its own
  // leading blank.
  return std::string(common::trimRight(header.raceDate)) +
         common::signedNumberText(header.raceNumber) + " " +
         std::string(common::trimRight(header.trackName));
}

}  // namespace handicap
