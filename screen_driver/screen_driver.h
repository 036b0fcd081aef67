#pragma once

#include <string_view>

#include "platform/text_screen.h"
#include "screen_driver/command_recogniser.h"
#include "screen_driver/screen_library.h"

namespace screen_driver {

// The resident screen driver: it watches the characters the program writes for
// its commands and draws whole screens from the loaded library.
struct ScreenDriver {
  CommandRecogniser recogniser;
  const ScreenLibrary* library = nullptr;  // none until a load command names a known one
};

// Hands the command text to the driver character by character; a command may be
// split over several calls. Nothing of the text itself reaches the screen. A
// shown screen fills all 80x25 cells; the cursor and the current colours stay.
// Unknown commands, libraries and screens, and a show before any load, change
// nothing.
void sendDriverCommand(ScreenDriver& driver, platform::TextScreen& screen,
                       std::string_view command);

// Copies every cell of the screen into the grid.
void drawScreen(const Screen& picture, platform::TextScreen& screen);

}  // namespace screen_driver
