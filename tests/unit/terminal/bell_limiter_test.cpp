/*
 * Checks that bellDue lets the first bell ring whatever the clock reads, then stays silent until
 * BELL_GAP_SECONDS after the bell that rang, so a burst sounds only once.
 */
#include "platform/terminal/bell_limiter.h"

#include <gtest/gtest.h>

namespace {

TEST(BellLimiter, ABurstRingsOnceAndALaterBellRingsAgain) {
  BellState state;
  EXPECT_TRUE(bellDue(state, 100.0));
  EXPECT_FALSE(bellDue(state, 100.0));
  EXPECT_FALSE(bellDue(state, 100.1));
  EXPECT_FALSE(bellDue(state, 100.0 + BELL_GAP_SECONDS - 0.01));
  EXPECT_TRUE(bellDue(state, 100.0 + BELL_GAP_SECONDS));
  EXPECT_FALSE(bellDue(state, 100.3));
  EXPECT_TRUE(bellDue(state, 200.0));
}

TEST(BellLimiter, FirstBellRingsWhateverTheClockSays) {
  BellState state;
  EXPECT_TRUE(bellDue(state, 0.0));
}

}  // namespace
