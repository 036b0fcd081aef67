/*
 * Feeds command text through the recogniser and acts on each command it completes: a load switches
 * the current library, and a show copies a screen from that library into the grid.
 */
#include "screen_driver/screen_driver.h"

namespace screen_driver {

namespace {

void carryOut(ScreenDriver& driver, platform::TextScreen& screen, const DriverCommand& command) {
  if (command.verb == DriverVerb::Load) {
    // An unknown library name leaves the earlier library in place.
    if (const ScreenLibrary* library = findLibrary(command.name)) {
      driver.library = library;
    }
    return;
  }
  if (driver.library == nullptr) {
    return;
  }
  if (const Screen* picture = findScreen(*driver.library, command.name)) {
    drawScreen(*picture, screen);
  }
}

}  // namespace

void sendDriverCommand(ScreenDriver& driver, platform::TextScreen& screen,
                       std::string_view command) {
  for (const char character : command) {
    if (const auto complete = recogniseCharacter(driver.recogniser, character)) {
      carryOut(driver, screen, *complete);
    }
  }
}

void drawScreen(const Screen& picture, platform::TextScreen& screen) {
  for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
    for (int column = 1; column <= platform::SCREEN_COLUMNS; ++column) {
      // Going through setCell records every row as changed for takeChanges.
      screen.setCell(row, column, screenCell(picture, row, column));
    }
  }
}

}  // namespace screen_driver
