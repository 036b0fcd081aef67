/*
 * Rings a bell unless one rang less than BELL_GAP_SECONDS earlier, then records its time.
 */
#include "platform/terminal/bell_limiter.h"

namespace platform {

bool bellDue(BellState& state, double now) {
  if (state.rung && now - state.lastRung < BELL_GAP_SECONDS) {
    return false;
  }
  state.rung = true;
  state.lastRung = now;
  return true;
}

}  // namespace platform
