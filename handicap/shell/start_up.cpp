/*
 * Runs once before the main menu. It loads the screen library and constant tables, sets the entry
 * menu texts, reads the configuration, shows two title screens and sets up the window library.
 * Configuration is read before INITWIND, whose colour depends on colourDisplay. The race starts
 * labelled "None" with no horses.
 */
#include "handicap/core/constant_tables.h"
#include "handicap/shell/configuration.h"
#include "handicap/shell/handicap_program.h"
#include "platform/screen_routines.h"
#include "wind_rez/library_setup.h"

namespace handicap {

namespace {

constexpr double TITLE_PAUSE_SECONDS = 3;

}  // namespace

Dialogue startUp(HandicapProgram& program) {
  Handicapper& h = program.handicapper;
  platform::TextScreen& screen = h.platform.screen;
  sendCommand(h, screen_driver::loadLibraryCommand(screen_driver::SCREEN_LIBRARY_NAME));
  loadConstantTables(h.race.tables);
  program.entryMenu = {"View/Update Entry", "Delete Entry", "Return to Menu"};

  screen.setColours(7, 0);
  screen.setBorder(0);
  screen.clear();
  readConfiguration(h.platform, h.display);

  showScreen(h, screen_driver::FIRST_TITLE_SCREEN);
  platform::pauseSeconds(h.platform.clock, TITLE_PAUSE_SECONDS);
  showScreen(h, screen_driver::SECOND_TITLE_SCREEN);

  windows::INITWIND(h.windows, 1, 2, h.display.colourDisplay ? 8 : 7, 0);
  platform::waitAnyKey(h.platform.keyboard);

  h.race.header.raceLabel = "None";
  h.race.header.horseCount = 0;
  return Dialogue::MainMenu;
}

}  // namespace handicap
