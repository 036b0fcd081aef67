#pragma once

#include <cstdint>
#include <string>

#include "handicap/core/constant_tables.h"
#include "handicap/core/horse_record.h"
#include "handicap/core/numbered_table.h"
#include "handicap/core/working_horse.h"

namespace handicap {

inline constexpr int MAX_HORSES = 16;

// The race being handicapped.
struct RaceHeader {
  std::string trackName;
  std::string raceDate;  // "MM/DD/YY"
  std::int16_t raceNumber = 0;
  std::string raceRemarks;
  std::int16_t raceDay = 0;
  std::int16_t horseCount = 0;  // slots 1..horseCount hold the race's horses
  std::string raceLabel = "None";
};

// Everything the handicapping of one race works on; one instance for the whole run.
// Slots above horseCount keep whatever they last held.
struct Race {
  RaceHeader header;
  NumberedTable<HorseRecord, MAX_HORSES> slots;
  WorkingHorse workingHorse;
  std::int16_t currentSlot = 0;
  NumberedTable<std::string, MAX_HORSES> slotOdds;
  NumberedTable<std::string, MAX_HORSES> rankingLine;
  ConstantTables tables;
};

// Copies the working horse into slot 1..16, field by field: numbers become floats,
// texts are padded or cut to their width. The reserved bytes stay as they are.
void storeWorkingHorse(Race& race, int slot);

// Copies slot 1..16 into the working horse: floats rounded to whole numbers, texts
// without their padding blanks.
void loadWorkingHorse(Race& race, int slot);

// Exchanges two slots field by field, the reserved bytes excepted.
void swapSlots(Race& race, int first, int second);

// A fresh horse form.
void resetWorkingHorse(Race& race);

// The race's label once its first horses are in: the date, the race number with its
// leading blank, a blank and the track, without trailing blanks ("01/15/91 5 TRACK").
std::string raceLabelFor(const RaceHeader& header);

}  // namespace handicap
