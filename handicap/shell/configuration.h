#pragma once

#include <string>
#include <string_view>

#include "platform/display_settings.h"
#include "platform/platform.h"

namespace handicap {

// The monitor type, remembered in cap.cfg in the current directory.

inline constexpr std::string_view CONFIG_FILE = "cap.cfg";

// The first item of the file's text: blanks and empty lines before it skipped; a
// quoted item runs to the next quote, any other ends at a comma or the line's end.
std::string firstConfigItem(std::string_view text);

// The colours that go with a monitor letter: "C" is colour, anything else monochrome.
platform::DisplaySettings displayFor(std::string_view monitorLetter);

// Replaces cap.cfg by a file holding the letter as its only line (a link there is
// replaced, not written through). False when that failed; the old file is then as
// it was.
bool writeConfiguration(platform::Files& files, char monitorLetter);

// Creates cap.cfg with "M" when the folder holds nothing of that name (a dangling
// link is left alone), reads it, sets the display settings, the screen colours and
// border, and clears the screen. A file that cannot be read or created means
// monochrome.
void readConfiguration(platform::Platform& platform, platform::DisplaySettings& display);

// Sets the screen colours and border of the display settings and clears the screen.
void applyDisplaySettings(platform::TextScreen& screen, const platform::DisplaySettings& display);

}  // namespace handicap
