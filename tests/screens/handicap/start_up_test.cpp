/*
 * Runs the handicap program's start-up on a headless platform rooted in a fresh temporary
 * directory, with one space key scripted as the reply to its wait for a key. A hook on the clock's
 * sleep records which title screens fill the grid during each pause. The tests cover a first run
 * with no configuration file, a colour configuration written beforehand, and a key typed ahead of
 * the wait.
 */
#include <gtest/gtest.h>

#include <string>

#include "handicap/shell/configuration.h"
#include "handicap/shell/handicap_program.h"
#include "platform/headless/headless_platform.h"
#include "screen_driver/screen_library.h"
#include "screen_driver/screen_names.h"
#include "support/library_screen.h"
#include "support/temp_directory.h"

namespace {

// Members are built in declaration order, and that order matters: host needs dir's path and
// program needs host's platform.
struct StartUp : ::testing::Test {
  TempDirectory dir;
  platform::HeadlessPlatform host{dir.path()};
  handicap::HandicapProgram program{host.platform};
  std::vector<std::string> shownDuringPause;

  handicap::Dialogue start() {
    // The hook runs on every sleep and tests both variants of both title screens, so a screen left
    // up over several sleeps is recorded once per sleep.
    host.clock.onSleep = [this](double) {
      for (const auto& names :
           {screen_driver::FIRST_TITLE_SCREEN, screen_driver::SECOND_TITLE_SCREEN}) {
        for (std::string_view name : {names.monochrome, names.colour}) {
          if (showsScreen(host.screen, name)) {
            shownDuringPause.emplace_back(name);
          }
        }
      }
    };
    // The hook and the key must both be in place before startUp, because the pauses and the wait
    // for a key all happen inside that call.
    host.keyboard.script({platform::charKey(' ')});
    return handicap::startUp(program);
  }
};

}  // namespace

TEST_F(StartUp, FirstRunShowsMonochromeTitlesAndCreatesTheFile) {
  // Starting at 3610.5 means the clock must advance at least 2.5 seconds to reach the 3613.0
  // checked below.
  host.clock.now = 3600 + 10.5;
  EXPECT_EQ(start(), handicap::Dialogue::MainMenu);

  // The fresh directory holds no configuration, so start-up creates it with M for monochrome.
  EXPECT_EQ(host.files.read(handicap::CONFIG_FILE, 10), "M\r\n");
  ASSERT_FALSE(shownDuringPause.empty());
  EXPECT_EQ(shownDuringPause.front(), "kvzmono");
  EXPECT_GE(host.clock.now, 3600 + 13.0) << "the pause runs to the third second";
  EXPECT_TRUE(showsScreen(host.screen, "qrd40m"));
  EXPECT_FALSE(host.screen.cursor().visible);
  EXPECT_EQ(host.keyboard.keysLeft(), 0U) << "start-up waits for one key";

  const windows::LibraryState& windows = program.handicapper.windows.state;
  EXPECT_TRUE(windows.initialised);
  EXPECT_EQ(windows.soundMode, 2);
  EXPECT_EQ(windows.shadowAttribute, 7);
  EXPECT_EQ(program.handicapper.race.header.raceLabel, "None");
  EXPECT_EQ(program.handicapper.race.header.horseCount, 0);
  EXPECT_EQ(program.entryMenu[0], "View/Update Entry");
  EXPECT_EQ(program.entryMenu[2], "Return to Menu");
  EXPECT_EQ(program.handicapper.race.tables.oddsLadder[1], " 7-5");
}

TEST_F(StartUp, ColourMonitorGetsColourTitlesAndShadow) {
  // With C already on file, start-up reads the colour setting instead of creating the file.
  ASSERT_TRUE(handicap::writeConfiguration(host.files, 'C'));
  start();
  ASSERT_FALSE(shownDuringPause.empty());
  EXPECT_EQ(shownDuringPause.front(), "kvzcolor");
  EXPECT_TRUE(showsScreen(host.screen, "qrd40c"));
  EXPECT_EQ(host.screen.border(), 1);
  EXPECT_TRUE(program.handicapper.display.colourDisplay);
  EXPECT_EQ(program.handicapper.windows.state.shadowAttribute, 8);
}

TEST_F(StartUp, AKeyTypedAheadEndsTheWaitAtOnce) {
  host.keyboard.typeAhead({platform::charKey('q')});
  EXPECT_EQ(start(), handicap::Dialogue::MainMenu);
  // start() still scripts its space after the typed-ahead q, so one of the two keys is expected to
  // remain.
  EXPECT_EQ(host.keyboard.keysLeft(), 1U) << "the typed-ahead key was the one taken";
}
