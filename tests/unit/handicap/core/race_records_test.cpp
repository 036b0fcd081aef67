/*
 * Checks how a race's editable working horse is written into and read back from fixed-layout byte
 * records in numbered slots. Text fields are padded or cut to their width, and numbers are stored
 * as little-endian single floats at fixed offsets. storeWorkingHorse and loadWorkingHorse copy
 * between the working horse and one slot, and swapSlots exchanges two slots; all three reject slot
 * numbers outside the list. Bytes 49 to 52 are reserved, and storing and swapping leave them in
 * place. The file also checks the tables loaded at start-up, the fresh-form defaults and the race
 * label text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "handicap/core/race.h"
#include "race_fixture.h"

namespace {

// Sets every field to a value unlike the fresh-form defaults, so a field stored or loaded at the
// wrong place shows up in the checks.
handicap::WorkingHorse seaHero() {
  handicap::WorkingHorse horse;
  horse.name = " SEA HERO";
  horse.sex = "M";
  horse.classMove = "D";
  horse.beatenFavourite = "Y";
  horse.lastRaceDate = "03/15/91";
  horse.firstAtTrack = "Y";
  horse.rating = 283;
  horse.baseRating = -250;
  horse.thisDistance = 4;
  horse.lastDistance = 12;
  horse.speedRating = 85;
  horse.trackVariant = 17;
  horse.halfMileTime = "45:3";
  horse.finalTime = "1:10:2";
  horse.wonLastRace = "Y";
  horse.lengthsBehind = 0;
  horse.lastWeight = 117;
  horse.thisWeight = 114;
  horse.jockeyLast = "N";
  horse.jockeyThis = "Y";
  horse.postPosition = 30;
  return horse;
}

// Copies count bytes from offset as ints so float bytes compare readably; offset plus count must
// stay inside the record.
std::vector<int> bytesAt(const handicap::HorseRecord& record, std::size_t offset,
                         std::size_t count) {
  return {record.bytes.begin() + static_cast<std::ptrdiff_t>(offset),
          record.bytes.begin() + static_cast<std::ptrdiff_t>(offset + count)};
}

// Same byte range as bytesAt, returned as characters for comparing text fields.
std::string textAt(const handicap::HorseRecord& record, std::size_t offset, std::size_t count) {
  return {record.bytes.begin() + static_cast<std::ptrdiff_t>(offset),
          record.bytes.begin() + static_cast<std::ptrdiff_t>(offset + count)};
}

TEST(ConstantTables, AreLoadedAsTheProgramUsesThem) {
  handicap::ConstantTables tables;
  handicap::loadConstantTables(tables);
  // Entry m holds the days in the months before month m. Entry 0 is unused and entry 13 is the
  // whole year's 365, so the table itself has no leap day.
  const handicap::DaysBeforeMonth days = {0,   0,   31,  59,  90,  120, 151,
                                          181, 212, 243, 273, 304, 334, 365};
  EXPECT_EQ(tables.daysBeforeMonth, days);
  const std::vector<std::string> odds = {" 7-5", " 9-5", " 2-1", " 5-2", " 3-1", " 4-1", " 5-1",
                                         " 8-1", "10-1", "10-1", "10-1", "10-1", "10-1", "10-1",
                                         "10-1", "10-1", "10-1", "10-1", "10-1", "10-1"};
  // Rungs are read from 1 to 20. From rung 9 on every rung is 10-1, so a long ranked list never
  // runs past the ladder.
  for (int rung = 1; rung <= 20; ++rung) {
    EXPECT_EQ(tables.oddsLadder[rung], odds[static_cast<std::size_t>(rung - 1)]) << rung;
  }
}

TEST(RaceStart, HasNoHorsesAndTheLabelNone) {
  const handicap::Race race;
  EXPECT_EQ(race.header.horseCount, 0);
  EXPECT_EQ(race.header.raceLabel, "None");
}

// The text checks trace the layout. The name takes 0 to 28 and three one-letter flags take 29 to
// 31. The last race date fills 32 to 39, followed by a flag at 40. The two times fill 69 to 78,
// with a flag at 79, and the two jockey flags sit at 92 and 93.
TEST(StoreWorkingHorse, LaysTheRecordOutAtItsOffsets) {
  handicap::Race race = startedRace();
  race.workingHorse = seaHero();
  handicap::storeWorkingHorse(race, 5);
  const handicap::HorseRecord& record = race.slots[5];

  EXPECT_EQ(textAt(record, 0, 29), " SEA HERO                    ");
  EXPECT_EQ(textAt(record, 29, 3), "MDY");
  EXPECT_EQ(textAt(record, 32, 9), "03/15/91Y");
  EXPECT_EQ(textAt(record, 69, 11), "45:31:10:2Y");
  EXPECT_EQ(textAt(record, 92, 2), "NY");
  // Little-endian IEEE single floats.
  EXPECT_EQ(bytesAt(record, 41, 4), (std::vector<int>{0x00, 0x80, 0x8D, 0x43}));  // 283
  EXPECT_EQ(bytesAt(record, 45, 4), (std::vector<int>{0x00, 0x00, 0x7A, 0xC3}));  // -250
  EXPECT_EQ(bytesAt(record, 49, 4), (std::vector<int>{0, 0, 0, 0}));              // reserved
  EXPECT_EQ(bytesAt(record, 53, 4), (std::vector<int>{0x00, 0x00, 0x80, 0x40}));  // 4
  EXPECT_EQ(bytesAt(record, 57, 4), (std::vector<int>{0x00, 0x00, 0x40, 0x41}));  // 12
  EXPECT_EQ(bytesAt(record, 61, 4), (std::vector<int>{0x00, 0x00, 0xAA, 0x42}));  // 85
  EXPECT_EQ(bytesAt(record, 65, 4), (std::vector<int>{0x00, 0x00, 0x88, 0x41}));  // 17
  EXPECT_EQ(bytesAt(record, 80, 4), (std::vector<int>{0, 0, 0, 0}));              // 0
  EXPECT_EQ(bytesAt(record, 84, 4), (std::vector<int>{0x00, 0x00, 0xEA, 0x42}));  // 117
  EXPECT_EQ(bytesAt(record, 88, 4), (std::vector<int>{0x00, 0x00, 0xE4, 0x42}));  // 114
  EXPECT_EQ(bytesAt(record, 94, 4), (std::vector<int>{0x00, 0x00, 0xF0, 0x41}));  // 30
  // Other slots are not touched.
  EXPECT_EQ(race.slots[4].bytes, handicap::HorseRecord{}.bytes);
  EXPECT_EQ(race.slots[6].bytes, handicap::HorseRecord{}.bytes);
}

// An empty one-letter field is stored as a space. The 9-character final time is cut to 6, so the
// flag at 79 keeps its own value. The name keeps only its first 29 characters and reads back that
// way.
TEST(StoreWorkingHorse, PadsShortTextsAndCutsLongOnes) {
  handicap::Race race = startedRace();
  race.workingHorse.name = " ABCDEFGHIJKLMNOPQRSTUVWXYZ123";  // 30 characters
  race.workingHorse.sex = "";
  race.workingHorse.finalTime = "1:10:2XYZ";
  handicap::storeWorkingHorse(race, 1);
  EXPECT_EQ(textAt(race.slots[1], 0, 29), " ABCDEFGHIJKLMNOPQRSTUVWXYZ12");
  EXPECT_EQ(textAt(race.slots[1], 29, 1), " ");
  EXPECT_EQ(textAt(race.slots[1], 73, 7), "1:10:2N");

  handicap::loadWorkingHorse(race, 1);
  EXPECT_EQ(race.workingHorse.name, " ABCDEFGHIJKLMNOPQRSTUVWXYZ12");
}

// Bytes 49 and 52 are set by hand before storing, to show that the store writes neither end of the
// reserved range.
TEST(StoreWorkingHorse, LeavesTheReservedBytesAsTheyAre) {
  handicap::Race race = startedRace();
  race.slots[2].bytes[49] = 0x11;
  race.slots[2].bytes[52] = 0x22;
  race.workingHorse = seaHero();
  handicap::storeWorkingHorse(race, 2);
  EXPECT_EQ(bytesAt(race.slots[2], 49, 4), (std::vector<int>{0x11, 0, 0, 0x22}));
}

// The working horse is overwritten between store and load, so equality proves the load replaces
// every field. This holds for a full horse, an all-default one and one with a negative rating.
TEST(LoadWorkingHorse, GivesBackTheHorseAsStored) {
  const std::vector<handicap::WorkingHorse> horses = {seaHero(), handicap::WorkingHorse{},
                                                      horseRated(-15, " X")};
  for (const handicap::WorkingHorse& horse : horses) {
    handicap::Race race = startedRace();
    race.workingHorse = horse;
    handicap::storeWorkingHorse(race, 16);
    race.workingHorse = seaHero();
    race.workingHorse.name = "SOMETHING ELSE";
    handicap::loadWorkingHorse(race, 16);
    EXPECT_EQ(race.workingHorse, horse) << horse.name;
  }
}

// writeFloat places values that are not whole. Halves go to the even neighbour, so 2.5 gives 2 and
// -3.5 gives -4, while 116.6 gives 117.
TEST(LoadWorkingHorse, RoundsStoredFloatsToTheNearestWholeNumber) {
  handicap::Race race = startedRace();
  handicap::writeFloat(race.slots[1], handicap::horse_layout::lengthsBehind, 2.5F);
  handicap::writeFloat(race.slots[1], handicap::horse_layout::lastWeight, 116.6F);
  handicap::writeFloat(race.slots[1], handicap::horse_layout::rating, -3.5F);
  handicap::loadWorkingHorse(race, 1);
  EXPECT_EQ(race.workingHorse.lengthsBehind, 2);
  EXPECT_EQ(race.workingHorse.lastWeight, 117);
  EXPECT_EQ(race.workingHorse.rating, -4);
}

// A slot never stored holds zero bytes, which read as the float 0, so none of the previous working
// horse's values survive the load.
TEST(LoadWorkingHorse, ReadsANeverUsedSlotAsZeros) {
  handicap::Race race = startedRace();
  race.workingHorse = seaHero();
  handicap::loadWorkingHorse(race, 9);
  EXPECT_EQ(race.workingHorse.rating, 0);
  EXPECT_EQ(race.workingHorse.postPosition, 0);
}

// Bytes 50 and 51 are marked after storing, so the loop can see that the reserved range stays with
// its slot while every other byte moves.
TEST(SwapSlots, ExchangesEverythingButTheReservedBytes) {
  handicap::Race race = startedRace();
  race.workingHorse = seaHero();
  handicap::storeWorkingHorse(race, 1);
  race.workingHorse = horseRated(-15, " X");
  handicap::storeWorkingHorse(race, 3);
  race.slots[1].bytes[50] = 0xAA;
  race.slots[3].bytes[51] = 0xBB;
  const handicap::HorseRecord first = race.slots[1];
  const handicap::HorseRecord third = race.slots[3];

  handicap::swapSlots(race, 1, 3);

  for (std::size_t i = 0; i < handicap::HORSE_RECORD_SIZE; ++i) {
    const bool reserved = i >= 49 && i < 53;
    EXPECT_EQ(race.slots[1].bytes[i], (reserved ? first : third).bytes[i]) << i;
    EXPECT_EQ(race.slots[3].bytes[i], (reserved ? third : first).bytes[i]) << i;
  }
}

// The fresh form is not all zero: flags default to N, distances and post position to 1, and
// weights to 100. The date and times hold their separator pattern.
TEST(ResetWorkingHorse, GivesAFreshHorseForm) {
  handicap::Race race = startedRace();
  race.workingHorse = seaHero();
  handicap::resetWorkingHorse(race);
  const handicap::WorkingHorse& horse = race.workingHorse;
  EXPECT_EQ(horse.name, "");
  EXPECT_EQ(horse.sex, "");
  EXPECT_EQ(horse.classMove, "");
  EXPECT_EQ(horse.beatenFavourite, "N");
  EXPECT_EQ(horse.lastRaceDate, "  /  /");
  EXPECT_EQ(horse.firstAtTrack, "N");
  EXPECT_EQ(horse.thisDistance, 1);
  EXPECT_EQ(horse.lastDistance, 1);
  EXPECT_EQ(horse.speedRating, 0);
  EXPECT_EQ(horse.trackVariant, 0);
  EXPECT_EQ(horse.halfMileTime, "00:0");
  EXPECT_EQ(horse.finalTime, "0:00:0");
  EXPECT_EQ(horse.wonLastRace, "N");
  EXPECT_EQ(horse.lengthsBehind, 1);
  EXPECT_EQ(horse.lastWeight, 100);
  EXPECT_EQ(horse.thisWeight, 100);
  EXPECT_EQ(horse.jockeyLast, "N");
  EXPECT_EQ(horse.jockeyThis, "N");
  EXPECT_EQ(horse.postPosition, 1);
}

// Valid slots run from 1 to MAX_HORSES. Slots 0, -1 and MAX_HORSES + 1 throw std::out_of_range,
// and so does swapSlots with 17 as its second slot.
TEST(HorseSlots, RefuseNumbersOutsideTheList) {
  handicap::Race race = startedRace();
  EXPECT_THROW(handicap::storeWorkingHorse(race, handicap::MAX_HORSES + 1), std::out_of_range);
  EXPECT_THROW(handicap::storeWorkingHorse(race, 0), std::out_of_range);
  EXPECT_THROW(handicap::loadWorkingHorse(race, -1), std::out_of_range);
  EXPECT_THROW(handicap::swapSlots(race, 1, 17), std::out_of_range);
}

// Trailing spaces of the date and track are dropped, and the three parts are joined by single
// spaces.
TEST(RaceLabel, NamesDateRaceAndTrack) {
  handicap::RaceHeader header;
  header.raceDate = "01/15/91";
  header.raceNumber = 5;
  header.trackName = "TRACK";
  EXPECT_EQ(handicap::raceLabelFor(header), "01/15/91 5 TRACK");
  header.raceDate = "03/02/91  ";
  header.raceNumber = 12;
  header.trackName = "BIG SANDY   ";
  EXPECT_EQ(handicap::raceLabelFor(header), "03/02/91 12 BIG SANDY");
}

}  // namespace
