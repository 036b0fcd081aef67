#pragma once

#include <string_view>

#include "forms/form_engine.h"
#include "handicap/core/race.h"
#include "platform/display_settings.h"
#include "platform/platform.h"
#include "screen_driver/screen_driver.h"
#include "screen_driver/screen_names.h"
#include "wind_rez/window_library.h"

namespace handicap {

// The main program's forms hold at most this many fields.
inline constexpr int MAX_FORM_FIELDS = 19;

// The state of the main program that the handicapping dialogues share: the race, the
// display settings and one state object per library the program uses.
struct Handicapper {
  explicit Handicapper(platform::Platform& platform);
  Handicapper(const Handicapper&) = delete;
  Handicapper& operator=(const Handicapper&) = delete;

  platform::Platform& platform;
  platform::DisplaySettings display;
  Race race;
  screen_driver::ScreenDriver driver;
  windows::WindowLibrary windows;
  forms::FormEngine forms;
};

// Hands a command to the screen driver.
void sendCommand(Handicapper& handicapper, std::string_view command);

// Shows the colour or the monochrome screen of the pair, as the display asks, from
// row 1, column 1 with the cursor hidden.
void showScreen(Handicapper& handicapper, screen_driver::ScreenNames names);

}  // namespace handicap
