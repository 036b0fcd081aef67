#pragma once

namespace platform {

// One terminal bell stands for every tone and beep; a burst of them (a tune, a
// row of warning tones) rings once.

inline constexpr double BELL_GAP_SECONDS = 0.25;

struct BellState {
  bool rung = false;
  double lastRung = 0;  // seconds on a steady clock
};

// Whether a bell asked for at `now` rings; bells within BELL_GAP_SECONDS of the
// last one rung are part of its burst.
bool bellDue(BellState& state, double now);

}  // namespace platform
