#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "handicap/core/ranking.h"
#include "handicap/shell/configuration.h"
#include "handicap/shell/handicap_program.h"
#include "platform/headless/headless_platform.h"
#include "support/temp_directory.h"

// A main program as start-up leaves it, in a fresh directory, with the screen kept as
// it stood whenever the program took a key, and the tones of start-up forgotten.
struct HandicapScreen : ::testing::Test {
  TempDirectory dir;
  platform::HeadlessPlatform host{dir.path()};
  handicap::HandicapProgram program{host.platform};
  handicap::Handicapper& h = program.handicapper;
  std::vector<platform::TextScreen> seen;  // the screen as each key was taken

  void start(char monitorLetter = 'M') {
    ASSERT_TRUE(handicap::writeConfiguration(host.files, monitorLetter));
    host.keyboard.script({platform::charKey(' ')});
    ASSERT_EQ(handicap::startUp(program), handicap::Dialogue::MainMenu);
    host.sound.tones.clear();
    host.sound.beeps = 0;
    host.keyboard.onRead = [this](platform::Key) { seen.push_back(host.screen); };
  }

  void SetUp() override { start(); }

  void press(std::initializer_list<platform::Key> keys) { host.keyboard.script(keys); }
  void type(std::string_view text) { host.keyboard.scriptText(text); }

  // The screen as the program took the last key of the script.
  const platform::TextScreen& seenAtLastKey() const { return seen.back(); }

  // Runs dialogues from the first one on until the program ends or the key script is
  // used up; returns the dialogues entered, in order.
  std::vector<handicap::Dialogue> runFrom(handicap::Dialogue first) {
    std::vector<handicap::Dialogue> entered;
    try {
      for (handicap::Dialogue next = first; next != handicap::Dialogue::End;
           next = handicap::runDialogue(program, next)) {
        entered.push_back(next);
      }
      entered.push_back(handicap::Dialogue::End);
    } catch (const platform::ScriptEnded&) {
    }
    return entered;
  }

  // A race of 5 at SARATOGA on 01/15/91, already begun.
  void beginRace() {
    handicap::RaceHeader& header = h.race.header;
    header.trackName = "SARATOGA";
    header.raceDate = "01/15/91";
    header.raceNumber = 5;
    header.horseCount = 0;
    header.raceLabel = "01/15/91 5 SARATOGA";
  }

  // Puts a horse with the given rating into the next slot, the rest of its figures
  // those of a fresh form; rank() then orders the list.
  void listHorse(std::string name, int rating, int baseRating = 200) {
    handicap::Race& race = h.race;
    handicap::resetWorkingHorse(race);
    race.workingHorse.name = std::move(name);
    race.workingHorse.rating = static_cast<std::int16_t>(rating);
    race.workingHorse.baseRating = static_cast<std::int16_t>(baseRating);
    race.workingHorse.lastRaceDate = "12/26/90";
    ++race.header.horseCount;
    handicap::storeWorkingHorse(race, race.header.horseCount);
  }

  void rank() {
    handicap::sortHorses(h.race);
    handicap::buildRankingLines(h.race);
  }

  // Three horses rated 250, 240 and 230 in a begun race, ranked.
  void threeHorses() {
    beginRace();
    listHorse(" SECOND", 240);
    listHorse(" FIRST", 250);
    listHorse(" THIRD", 230);
    rank();
  }
};

// True when the run was still waiting for a key as the script ran out.
template <typename Run>
bool stillWaiting(Run run) {
  try {
    run();
  } catch (const platform::ScriptEnded&) {
    return true;
  }
  return false;
}
