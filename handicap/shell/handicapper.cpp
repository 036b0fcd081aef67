#include "handicap/shell/handicapper.h"

Handicapper::Handicapper(Platform& platform_)
    : platform(platform_), windows(platform_), forms(platform_, display, FormProgram::Handicap) {
  forms.sendDriverCommand = [this](std::string_view command) { sendCommand(*this, command); };
}

void sendCommand(Handicapper& handicapper, std::string_view command) {
  sendDriverCommand(handicapper.driver, handicapper.platform.screen, command);
}

void showScreen(Handicapper& handicapper, ScreenNames names) {
  TextScreen& screen = handicapper.platform.screen;
  screen.moveCursor(1, 1);
  screen.showCursor(false);
  sendCommand(handicapper, showScreenCommand(screenFor(names, handicapper.display.colourDisplay)));
}
