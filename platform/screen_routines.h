#pragma once

#include <string_view>

#include "platform/platform.h"

namespace platform {

// The small screen and keyboard routines every dialogue of both programs uses.

inline constexpr int MESSAGE_ROW = 25;
// 78 blanks: the width of the message line the dialogues blank.
inline constexpr std::string_view blankLine =
    "                                                                              ";

// Writes the text on the row from column INT((80 - length) / 2) in the current
// colours; the cursor stays behind it. A text too long for that starts at column 1.
void centreText(TextScreen& screen, int row, std::string_view text);

// Sets the colours (the border stays), blanks columns 1-78 of the row, then centres
// the text there. The colours stay set.
void showMessageLine(TextScreen& screen, int row, int foreground, int background,
                     std::string_view text);

// Waits for any key and throws it away.
void waitAnyKey(Keyboard& keyboard);

// Takes keys until one is Y or N in either case and returns it as a capital. Other
// keys, extended keys among them, are dropped silently.
char waitYesNoKey(Keyboard& keyboard);

// Waits until the seconds of the clock have moved on by n (rounded), counted across
// the minute; sleeps between looks.
void pauseSeconds(Clock& clock, double seconds);

}  // namespace platform
