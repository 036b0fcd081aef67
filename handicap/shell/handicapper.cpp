#include "handicap/shell/handicapper.h"

#include <string>

#include "platform/screen_routines.h"

namespace handicap {

namespace {

// The main program's forms: backgrounds from the screen driver with the screen's
// border, and a message line cleared after each field edit, where the horse form's
// own refusals stand until the player moves on.
forms::FormPolicy formPolicy(Handicapper& h) {
  forms::FormPolicy policy;
  policy.maxFields = MAX_FORM_FIELDS;
  policy.drawBackground = [&h](std::string_view screen) {
    sendCommand(h, "~X:S=" + std::string(screen) + "/");
    h.platform.screen.setBorder(h.display.screenBorder);
  };
  policy.afterFieldEdit = [&h] {
    platform::showMessageLine(h.platform.screen, platform::MESSAGE_ROW, h.display.screenFore,
                              h.display.screenBack, "  ");
  };
  return policy;
}

}  // namespace

Handicapper::Handicapper(platform::Platform& platform_)
    : platform(platform_), windows(platform_), forms(platform_, formPolicy(*this)) {}

void sendCommand(Handicapper& handicapper, std::string_view command) {
  screen_driver::sendDriverCommand(handicapper.driver, handicapper.platform.screen, command);
}

void showScreen(Handicapper& handicapper, screen_driver::ScreenNames names) {
  platform::TextScreen& screen = handicapper.platform.screen;
  screen.moveCursor(1, 1);
  screen.showCursor(false);
  sendCommand(handicapper, screen_driver::showScreenCommand(
                               screen_driver::screenFor(names, handicapper.display.colourDisplay)));
}

}  // namespace handicap
