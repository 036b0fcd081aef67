/*
 * Checks the shared screen routines on a headless platform: centring text, the message line, the
 * yes/no and any-key waits, and second-counting pauses on a fake clock.
 */
#include "platform/screen_routines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/headless/headless_platform.h"

namespace {

struct ScreenRoutines : ::testing::Test {
  platform::HeadlessPlatform host{std::filesystem::temp_directory_path()};
};

// Returns the 1-based column of the first non-space cell, or 0 for an all-blank row.
int firstNonBlank(const platform::TextScreen& screen, int row) {
  for (int column = 1; column <= platform::SCREEN_COLUMNS; ++column) {
    if (screen.cell(row, column).character != ' ') {
      return column;
    }
  }
  return 0;
}

}  // namespace

TEST_F(ScreenRoutines, CentreTextStartsAtHalfTheSpareColumns) {
  const struct {
    std::size_t length;
    int column;
  } cases[] = {{23, 28}, {41, 19}, {78, 1}, {1, 39}, {80, 1}};
  for (const auto& c : cases) {
    host.screen.clear();
    platform::centreText(host.screen, 5, std::string(c.length, 'x'));
    EXPECT_EQ(firstNonBlank(host.screen, 5), c.column) << "length " << c.length;
    // At full width the cursor would fall past the last column, so it is checked only for shorter
    // text.
    if (c.length < 80) {
      EXPECT_EQ(host.screen.cursor().column, c.column + static_cast<int>(c.length));
    }
  }
}

TEST_F(ScreenRoutines, ShowMessageLineBlanksSeventyEightColumnsInItsColours) {
  host.screen.setColours(7, 0);
  host.screen.clear();
  // Cells at columns 79 and 80 are written so the test shows that only the first 78 columns are
  // blanked.
  host.screen.setCell(25, 79, platform::Cell{'A', 0x07});
  host.screen.setCell(25, 80, platform::Cell{'B', 0x07});
  host.screen.setCell(25, 3, platform::Cell{'Z', 0x07});
  platform::showMessageLine(host.screen, 25, 1, 15, "Hello");
  EXPECT_EQ(host.screen.cell(25, 3).character, ' ');
  EXPECT_EQ(host.screen.cell(25, 1).attribute, platform::makeAttribute(1, 15));
  // "Hello" centred in 78 columns starts after (78 - 5) / 2 = 36 cells, at column 37.
  EXPECT_EQ(host.screen.cell(25, 37).character, 'H');
  EXPECT_EQ(host.screen.cell(25, 79).character, 'A');
  EXPECT_EQ(host.screen.cell(25, 80).character, 'B');
  // The message's colours stay in force after the call.
  EXPECT_EQ(host.screen.currentAttribute(), platform::makeAttribute(1, 15));
}

TEST_F(ScreenRoutines, WaitYesNoKeyIgnoresOtherKeysAndUpperCases) {
  // ESC, ENTER, UP and 'x' are skipped without a beep; the lower-case 'y' comes back as 'Y'.
  host.keyboard.script({platform::keys::ESC_KEY, platform::keys::ENTER_KEY, platform::keys::UP,
                        platform::charKey('x'), platform::charKey('y')});
  EXPECT_EQ(platform::waitYesNoKey(host.keyboard), 'Y');
  EXPECT_EQ(host.sound.beeps, 0);
  host.keyboard.script({platform::keys::F(1), platform::charKey('n')});
  EXPECT_EQ(platform::waitYesNoKey(host.keyboard), 'N');
}

TEST_F(ScreenRoutines, WaitAnyKeyTakesAKeyTypedAhead) {
  // The key is typed ahead, not scripted, to show the wait takes a key already waiting.
  host.keyboard.typeAhead({platform::charKey('q')});
  platform::waitAnyKey(host.keyboard);
  EXPECT_EQ(host.keyboard.keysLeft(), 0U);
}

TEST_F(ScreenRoutines, PauseSecondsWatchesTheSecondsAcrossTheMinute) {
  const struct {
    double start;
    double endsAt;
  } cases[] = {{56.0, 59.0}, {58.0, 61.0}, {10.9, 13.0}, {59.5, 62.0}};
  for (const auto& c : cases) {
    host.clock.now = 3600.0 + c.start;
    platform::pauseSeconds(host.clock, 3);
    EXPECT_GE(host.clock.now, 3600.0 + c.endsAt) << "start " << c.start;
    // Allows 0.01 s past the expected time.
    EXPECT_LT(host.clock.now, 3600.0 + c.endsAt + 0.01) << "start " << c.start;
  }
}

TEST_F(ScreenRoutines, PauseOfZeroReturnsAtOnce) {
  host.clock.now = 100.25;
  platform::pauseSeconds(host.clock, 0);
  // A zero pause must not sleep at all.
  EXPECT_EQ(host.clock.slept, 0.0);
}
