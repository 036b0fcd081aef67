/*
 * Dialogue helpers over the screen, keyboard and clock interfaces: centring and blanking a message
 * row, waiting for a key or a yes/no answer, and pausing by clock seconds.
 */
#include "platform/screen_routines.h"

#include <algorithm>
#include <cmath>

#include "common/text_rules.h"

namespace platform {

void centreText(TextScreen& screen, int row, std::string_view text) {
  // A 20-character text gives (80 - 20) / 2 = 30; a 90-character one gives -5, which the max
  // raises to column 1.
  const long column = common::intDown((SCREEN_COLUMNS - static_cast<double>(text.size())) / 2);
  screen.moveCursor(row, static_cast<int>(std::max(1L, column)));
  screen.writeText(text);
}

void showMessageLine(TextScreen& screen, int row, int foreground, int background,
                     std::string_view text) {
  screen.setColours(foreground, background);
  screen.moveCursor(row, 1);
  screen.writeText(blankLine);
  centreText(screen, row, text);
}

void waitAnyKey(Keyboard& keyboard) {
  keyboard.read();
}

char waitYesNoKey(Keyboard& keyboard) {
  for (;;) {
    const Key key = keyboard.read();
    if (key.extended()) {
      continue;
    }
    const char c = static_cast<char>(key.character);
    if (c == 'Y' || c == 'y') {
      return 'Y';
    }
    if (c == 'N' || c == 'n') {
      return 'N';
    }
  }
}

void pauseSeconds(Clock& clock, double seconds) {
  const long wanted = common::roundHalfEven(seconds);
  const long start = static_cast<long>(std::floor(clock.secondsOfDay())) % 60;
  for (;;) {
    const double now = clock.secondsOfDay();
    const long second = static_cast<long>(std::floor(now)) % 60;
    // Wrapping the difference into 0-59 counts across the minute: started at second 58, second 1
    // gives 3. A wanted count of 0 or less returns at once.
    if (((second - start) % 60 + 60) % 60 >= wanted) {
      return;
    }
    // Sleep to just past the next whole second rather than looking again at once.
    clock.sleep(std::floor(now) + 1.0 - now + 0.001);
  }
}

}  // namespace platform
