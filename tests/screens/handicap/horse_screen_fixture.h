#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "handicap/core/constant_tables.h"
#include "handicap/horse_form/horse_form.h"
#include "handicap/shell/handicapper.h"
#include "platform/headless/headless_platform.h"
#include "screen_driver/screen_names.h"
#include "support/temp_directory.h"
#include "support/worked_example_horse.h"
#include "wind_rez/library_setup.h"

// A main program set up as start-up leaves it (screen library and constant tables
// loaded, window library initialised), with the screen kept as it stood at every key
// the program took.
struct HorseScreen : ::testing::Test {
  TempDirectory dir;
  platform::HeadlessPlatform host{dir.path()};
  handicap::Handicapper h{host.platform};
  std::vector<platform::TextScreen> seen;  // the screen as each key was taken

  HorseScreen() {
    handicap::sendCommand(h, screen_driver::loadLibraryCommand(screen_driver::SCREEN_LIBRARY_NAME));
    handicap::loadConstantTables(h.race.tables);
    windows::INITWIND(h.windows, 1, 2, 7, 0);
    host.keyboard.onRead = [this](platform::Key) { seen.push_back(host.screen); };
  }

  // The horse form as the horse entry makes it.
  forms::FormDef horseForm() { return handicap::makeHorseForm(h.race, h.platform, h.display); }

  void type(std::string_view text) { host.keyboard.scriptText(text); }
  void press(platform::Key key) { host.keyboard.scriptKey(key); }

  // The screen as the program took the key that many keys from the last (1 is the last).
  const platform::TextScreen& seenAtKeyFromEnd(std::size_t fromEnd) const {
    return seen[seen.size() - fromEnd];
  }

  // The figures of the worked example of the rating (283-250), typed into a fresh horse
  // form field by field, ending with Esc on field 1.
  void typeWorkedExample(std::string_view name, std::string_view lastRaceDigits) {
    type(name);
    press(platform::keys::ENTER_KEY);
    type("4");  // last distance
    press(platform::keys::ENTER_KEY);
    type("4");  // this distance
    press(platform::keys::ENTER_KEY);
    type("85");  // speed rating
    press(platform::keys::ENTER_KEY);
    type("17");  // track variant
    press(platform::keys::ENTER_KEY);
    type("453");   // half-mile time; a full field moves on by itself
    type("1102");  // final time
    type("M");     // sex
    type("N");     // won last race
    type("2");     // lengths behind
    press(platform::keys::ENTER_KEY);
    type("117");  // weights, last and this race
    type("114");
    type("N");  // jockeys, last and this race
    type("Y");
    type("3");  // post position
    press(platform::keys::ENTER_KEY);
    type("N");  // beaten favourite
    type("D");  // class move
    type(lastRaceDigits);
    type("N");  // first at this track; the form wraps to field 1
    press(platform::keys::ESC_KEY);
  }

  // Steps back from field 1 to the last-race date, types it and leaves the form.
  void typeLastRaceDate(std::string_view digits) {
    press(platform::keys::UP);
    press(platform::keys::UP);
    type(digits);
    press(platform::keys::ESC_KEY);
  }

  // Stores a horse with the given name and figures into the next slot of the list.
  void listHorse(handicap::WorkingHorse horse) {
    handicap::Race& race = h.race;
    race.workingHorse = std::move(horse);
    ++race.header.horseCount;
    handicap::storeWorkingHorse(race, race.header.horseCount);
  }
};
