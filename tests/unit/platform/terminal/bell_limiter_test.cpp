/*
 * Checks that bellDue lets the first bell of a burst ring, keeps later ones quiet until
 * BELL_GAP_SECONDS have passed, and rings again after that.
 */
#include "platform/terminal/bell_limiter.h"

#include <gtest/gtest.h>

namespace {

TEST(BellLimiter, ABurstRingsOnceAndALaterBellRingsAgain) {
  platform::BellState state;
  EXPECT_TRUE(platform::bellDue(state, 100.0));
  EXPECT_FALSE(platform::bellDue(state, 100.0));
  EXPECT_FALSE(platform::bellDue(state, 100.1));
  EXPECT_FALSE(platform::bellDue(state, 100.0 + platform::BELL_GAP_SECONDS - 0.01));
  EXPECT_TRUE(platform::bellDue(state, 100.0 + platform::BELL_GAP_SECONDS));
  // The ring at 100 + gap restarts the wait, so 100.3 stays quiet.
  EXPECT_FALSE(platform::bellDue(state, 100.3));
  EXPECT_TRUE(platform::bellDue(state, 200.0));
}

TEST(BellLimiter, FirstBellRingsWhateverTheClockSays) {
  platform::BellState state;
  // A fresh state rings even at time 0.
  EXPECT_TRUE(platform::bellDue(state, 0.0));
}

}  // namespace
