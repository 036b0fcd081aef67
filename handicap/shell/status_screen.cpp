/*
 * Builds the two status lines from the race header and draws them under the menu backdrop. The
 * screen is cleared in fixed colours before the backdrop, then switched to the configured screen
 * colours for the lines; five horses give "Number of Horses: 5".
 */
#include "handicap/shell/status_screen.h"

#include "common/text_rules.h"
#include "platform/screen_routines.h"

namespace handicap {

std::string raceStatusLine(const RaceHeader& header) {
  return "Current Race: " + header.raceLabel;
}

std::string horsesStatusLine(const RaceHeader& header) {
  return "Number of Horses:" + common::signedNumberText(header.horseCount);
}

void showStatusScreen(Handicapper& handicapper) {
  platform::TextScreen& screen = handicapper.platform.screen;
  screen.setColours(15, 0);
  screen.setBorder(0);
  screen.clear();
  showScreen(handicapper, screen_driver::MENU_BACKDROP_SCREEN);

  const platform::DisplaySettings& display = handicapper.display;
  screen.setColours(display.screenFore, display.screenBack);
  platform::centreText(screen, RACE_STATUS_ROW, raceStatusLine(handicapper.race.header));
  platform::centreText(screen, HORSES_STATUS_ROW, horsesStatusLine(handicapper.race.header));
}

}  // namespace handicap
