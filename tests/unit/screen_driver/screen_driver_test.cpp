/*
 * Drives sendDriverCommand with command text and checks what reaches the TextScreen. Commands take
 * the form "~x:l=<library>/" to load a screen library and "~x:s=<screen>/" to show a screen from
 * it. The ScreenDriver keeps the loaded library and any part-received command between calls, so a
 * stream may arrive in pieces. A show repaints the grid so that showsScreen matches the named
 * screen, while the cursor and current attribute stay as they were. Malformed or unknown commands,
 * and shows with no library loaded, leave the screen as it was.
 */
#include "screen_driver/screen_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_driver/screen_library.h"
#include "screen_driver/screen_names.h"
#include "support/library_screen.h"

namespace {

// Everything a command could disturb: the cells, the cursor and the colours.
struct Snapshot {
  // The grid from (1,1) to (SCREEN_ROWS, SCREEN_COLUMNS), so a stray write to any cell makes two
  // snapshots differ.
  std::vector<platform::Cell> cells;
  platform::CursorState cursor;
  std::uint8_t attribute;
  // Defaulted so two snapshots can be compared with EXPECT_EQ, field by field.
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot snapshot(const platform::TextScreen& screen) {
  return {screen.readBlock(1, 1, platform::SCREEN_ROWS, platform::SCREEN_COLUMNS).cells,
          screen.cursor(), screen.currentAttribute()};
}

// Keeps one driver and one screen for a whole test, so a library loaded by one send is still
// loaded for the next.
class Driver : public testing::Test {
 protected:
  void send(std::string_view text) { screen_driver::sendDriverCommand(driver, screen, text); }

  screen_driver::ScreenDriver driver;
  platform::TextScreen screen;
};

TEST_F(Driver, ShowDrawsEveryCellAndLeavesCursorAndColoursAlone) {
  screen.setColours(14, 2);
  screen.moveCursor(5, 7);
  screen.showCursor(false);
  const platform::CursorState cursor = screen.cursor();
  const std::uint8_t attribute = screen.currentAttribute();

  // Load and show travel in one call; the show can only draw because the load earlier in the same
  // text has already taken effect.
  send("~x:l=vq7s/~x:s=kvzcolor/");

  EXPECT_TRUE(showsScreen(screen, "kvzcolor"));
  EXPECT_EQ(screen.cursor(), cursor);
  EXPECT_EQ(screen.currentAttribute(), attribute);
}

TEST_F(Driver, LaterShowReplacesTheWholeScreen) {
  // Both screens come from the one loaded library; showsScreen checks against the second alone, so
  // any cell left over from the first would fail it.
  send("~x:l=vq7s/~x:s=kvzmono/~x:s=hmen4cg/");
  EXPECT_TRUE(showsScreen(screen, "hmen4cg"));
}

class KeywordCase : public testing::TestWithParam<std::pair<std::string, std::string>> {};

// Each pair mixes the letter case of the keywords and of the library and screen names; every mix
// must end up showing H4DATEC.
TEST_P(KeywordCase, LoadsAndShowsInEitherLetterCase) {
  screen_driver::ScreenDriver driver;
  platform::TextScreen screen;
  screen_driver::sendDriverCommand(driver, screen, GetParam().first);
  screen_driver::sendDriverCommand(driver, screen, GetParam().second);
  EXPECT_TRUE(showsScreen(screen, "H4DATEC")) << GetParam().first << GetParam().second;
}

INSTANTIATE_TEST_SUITE_P(Commands, KeywordCase,
                         testing::Values(std::pair{"~x:l=vq7s/", "~x:s=H4DATEC/"},
                                         std::pair{"~x:l=vq7s/", "~X:S=H4DATEC/"},
                                         std::pair{"~X:L=vq7s/", "~x:s=h4datec/"},
                                         std::pair{"~x:l=VQ7S/", "~X:s=H4DateC/"}));

// Cuts the stream at every position from 0 to its full length, including an empty first or second
// part, so every split point inside the prefix, a keyword, a name or before a slash is tried.
TEST(DriverSplit, CommandSplitAcrossCallsAtAnyPointIsCarriedOut) {
  const std::string stream = "~x:l=vq7s/~X:S=SPEEDSEX/";
  for (std::size_t split = 0; split <= stream.size(); ++split) {
    screen_driver::ScreenDriver driver;
    platform::TextScreen screen;
    screen_driver::sendDriverCommand(driver, screen, std::string_view(stream).substr(0, split));
    screen_driver::sendDriverCommand(driver, screen, std::string_view(stream).substr(split));
    EXPECT_TRUE(showsScreen(screen, "SPEEDSEX")) << "split after " << split;
  }
}

// The finest split: each character arrives in its own call.
TEST(DriverSplit, OneCharacterPerCall) {
  screen_driver::ScreenDriver driver;
  platform::TextScreen screen;
  for (const char c : std::string("~x:l=vq7s/~x:s=aboutcc/")) {
    screen_driver::sendDriverCommand(driver, screen, std::string_view(&c, 1));
  }
  EXPECT_TRUE(showsScreen(screen, "aboutcc"));
}

class UnknownCommand : public testing::TestWithParam<std::string> {};

// A screen is shown and the cursor moved first, so a command that wrongly drew, moved the cursor
// or changed colours would show up in the snapshot.
TEST_P(UnknownCommand, ChangesNothing) {
  screen_driver::ScreenDriver driver;
  platform::TextScreen screen;
  screen_driver::sendDriverCommand(driver, screen, "~x:l=vq7s/~x:s=kvzmono/");
  screen.moveCursor(3, 4);
  const Snapshot before = snapshot(screen);

  screen_driver::sendDriverCommand(driver, screen, GetParam());

  EXPECT_EQ(snapshot(screen), before) << GetParam();
}

// An unknown name, a name one letter short, an unknown keyword, a space in a name, no leading
// prefix, no closing slash, an extra character, a screen name given as a library, and text with no
// command.
INSTANTIATE_TEST_SUITE_P(Commands, UnknownCommand,
                         testing::Values("~x:s=nosuch/", "~x:s=kvzcolo/", "~x:q=kvzcolor/",
                                         "~x:s=kvz color/", "kvzcolor/", "~x:s=kvzcolor",
                                         "~x:s=kvzcolor0/", "~x:l=hmen4cg/", "plain text"));

// The failed load of "other" must not unload vq7s, so the later show still finds qrd40m.
TEST(DriverLoad, UnknownLibraryKeepsTheLoadedOne) {
  screen_driver::ScreenDriver driver;
  platform::TextScreen screen;
  screen_driver::sendDriverCommand(driver, screen, "~x:l=vq7s/~x:l=other/~x:s=qrd40m/");
  EXPECT_TRUE(showsScreen(screen, "qrd40m"));
}

TEST(DriverLoad, ShowBeforeAnyLoadChangesNothing) {
  screen_driver::ScreenDriver driver;
  platform::TextScreen screen;
  // Colours and a clear give the screen a known state that differs from a fresh one.
  screen.setColours(15, 1);
  screen.clear();
  const Snapshot before = snapshot(screen);

  screen_driver::sendDriverCommand(driver, screen, "~x:s=kvzcolor/~X:S=SPEEDSEX/");
  EXPECT_EQ(snapshot(screen), before);

  // A failed load followed by a show also leaves nothing to draw from.
  screen_driver::sendDriverCommand(driver, screen, "~x:l=nolib/~x:s=kvzcolor/");
  EXPECT_EQ(snapshot(screen), before);
}

// Loading alone writes nothing; drawing waits until a show names a screen.
TEST(DriverLoad, LoadAloneWritesNothing) {
  screen_driver::ScreenDriver driver;
  platform::TextScreen screen;
  const Snapshot before = snapshot(screen);
  screen_driver::sendDriverCommand(driver, screen, "~x:l=vq7s/");
  EXPECT_EQ(snapshot(screen), before);
}

// Commands are built with loadLibraryCommand and showScreenCommand, for each named screen in both
// its mono and colour form, so every name in use must exist in the SCREEN_LIBRARY_NAME library.
TEST(DriverNames, CommandsBuiltFromTheNamedScreensShowThem) {
  for (const screen_driver::ScreenNames names :
       {screen_driver::FIRST_TITLE_SCREEN, screen_driver::SECOND_TITLE_SCREEN,
        screen_driver::MENU_BACKDROP_SCREEN, screen_driver::PLUSFORM_INFO_SCREEN,
        screen_driver::TAILOR_INFO_SCREEN, screen_driver::RACE_FORM_SCREEN,
        screen_driver::HORSE_FORM_SCREEN}) {
    for (const bool colour : {false, true}) {
      screen_driver::ScreenDriver driver;
      platform::TextScreen screen;
      const std::string_view name = screen_driver::screenFor(names, colour);
      screen_driver::sendDriverCommand(
          driver, screen, screen_driver::loadLibraryCommand(screen_driver::SCREEN_LIBRARY_NAME));
      screen_driver::sendDriverCommand(driver, screen, screen_driver::showScreenCommand(name));
      EXPECT_TRUE(showsScreen(screen, name)) << name;
    }
  }
  // The builders wrap the name unchanged in the same syntax the other tests type by hand.
  EXPECT_EQ(screen_driver::showScreenCommand("SPEEDSEX"), "~x:s=SPEEDSEX/");
  EXPECT_EQ(screen_driver::loadLibraryCommand("vq7s"), "~x:l=vq7s/");
}

}  // namespace
