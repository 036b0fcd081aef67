/*
 * Runs the main menu and the actions its items lead to. mainMenu fills the shared MenuState, shows
 * the status screen and lets runMenu pick an item. It then hands off to one action, which returns
 * the next dialogue, usually the main menu again. The monitor action writes cap.cfg and rereads
 * it, so the Handicapper's display settings come from the file. When the write fails, it falls
 * back to settings derived from the answer alone.
 */
#include "handicap/shell/main_menu.h"

#include "handicap/shell/ask_yes_no.h"
#include "handicap/shell/configuration.h"
#include "handicap/shell/message_box.h"
#include "handicap/shell/run_menu.h"
#include "handicap/shell/status_screen.h"
#include "platform/screen_routines.h"

namespace handicap {

namespace {

enum MainMenuItem {
  HANDICAP_A_RACE = 1,
  SET_MONITOR_TYPE,
  REGISTRATION_FORM,
  PLUSFORM_INFO,
  TAILOR_INFO,
  QUIT_THE_PROGRAM,
};

constexpr int QUESTION_ROW = 10;
constexpr int NOTICE_ROW = 10;

// Sets every field that the handicapping menu sets, plus the hint, so returning from that menu
// redraws this one in full.
void setUpMainMenu(MenuState& menu) {
  menu.menuItemCount = 6;
  menu.menuItems[HANDICAP_A_RACE] = "Handicap a Race";
  menu.menuItems[SET_MONITOR_TYPE] = "Set Monitor Type";
  menu.menuItems[REGISTRATION_FORM] = "Registration Form";
  menu.menuItems[PLUSFORM_INFO] = "The Plusform Handicapper";
  menu.menuItems[TAILOR_INFO] = "The TAILOR Handicapper";
  menu.menuItems[QUIT_THE_PROGRAM] = "Quit the Program";
  menu.menuTitle = MAIN_MENU_TITLE;
  menu.menuHint = MAIN_MENU_HINT;
}

void tellMonitorNotSaved(Handicapper& h) {
  // The box is four columns wider than its text, as showMessageBox makes it, and is centred by its
  // left column: the 56-character message gives width 60, and with SCREEN_COLUMNS at 80 the column
  // is (80-60)/2+1 = 11.
  const int width = static_cast<int>(MONITOR_NOT_SAVED_MESSAGE.size()) + 4;
  showNoticeBox(h, MONITOR_NOT_SAVED_MESSAGE, NOTICE_ROW,
                (platform::SCREEN_COLUMNS - width) / 2 + 1);
}

}  // namespace

Dialogue mainMenu(HandicapProgram& program) {
  Handicapper& h = program.handicapper;
  setUpMainMenu(program.menu);
  showStatusScreen(h);
  runMenu(program.menu, h.platform, h.display);
  switch (program.menu.menuChoice) {
    case HANDICAP_A_RACE:
      return Dialogue::HandicappingMenu;
    case SET_MONITOR_TYPE:
      return askMonitorType(program);
    case REGISTRATION_FORM:
      return openOrderForm(program);
    case PLUSFORM_INFO:
      return showInfoScreen(program, screen_driver::PLUSFORM_INFO_SCREEN);
    case TAILOR_INFO:
      return showInfoScreen(program, screen_driver::TAILOR_INFO_SCREEN);
    case QUIT_THE_PROGRAM:
    // A choice outside the six items also leads to the quit question.
    default:
      return quitProgram(program);
  }
}

Dialogue askMonitorType(HandicapProgram& program) {
  Handicapper& h = program.handicapper;
  // Any answer other than Y counts as a monochrome monitor.
  const char letter =
      askYesNo(program, "Do you have a color monitor? (Y/N)", QUESTION_ROW) == 'Y' ? 'C' : 'M';
  if (writeConfiguration(h.platform.files, letter)) {
    // The file is read back so that the settings come from what it now holds.
    readConfiguration(h.platform, h.display);
  } else {
    // Applies the same mapping the file would have given, without the file.
    h.display = displayFor(std::string(1, letter));
    applyDisplaySettings(h.platform.screen, h.display);
    tellMonitorNotSaved(h);
  }
  return Dialogue::MainMenu;
}

Dialogue openOrderForm(HandicapProgram& program) {
  platform::Platform& platform = program.handicapper.platform;
  // Only a run result of Ran returns at once; any other launch result shows the notice.
  if (platform.launcher.run(ORDER_FORM_PROGRAM) == platform::LaunchResult::Ran) {
    return Dialogue::MainMenu;
  }
  platform::TextScreen& screen = platform.screen;
  // The notice uses fixed colours 7 on 0 whatever the monitor setting, as the quit screen does.
  screen.setColours(7, 0);
  screen.setBorder(0);
  screen.clear();
  platform.sound.beep();
  int row = ORDER_FORM_NOTICE_ROW;
  for (const std::string_view line : ORDER_FORM_NOTICE) {
    platform::centreText(screen, row++, line);
  }
  platform::waitAnyKey(platform.keyboard);
  return Dialogue::MainMenu;
}

Dialogue showInfoScreen(HandicapProgram& program, screen_driver::ScreenNames screens) {
  Handicapper& h = program.handicapper;
  // The background is 1 only on a colour monitor, before the screen pair is drawn.
  h.platform.screen.setColours(7, h.display.colourDisplay ? 1 : 0);
  showScreen(h, screens);
  platform::waitAnyKey(h.platform.keyboard);
  return Dialogue::MainMenu;
}

Dialogue quitProgram(HandicapProgram& program) {
  if (askYesNo(program, "Do You Want to Quit? (Y/N)", QUESTION_ROW) != 'Y') {
    return Dialogue::MainMenu;
  }
  platform::TextScreen& screen = program.handicapper.platform.screen;
  screen.setColours(7, 0);
  screen.setBorder(0);
  screen.clear();
  screen.moveCursor(1, 1);
  // Shows the cursor again, since showScreen and the dialogues hide it.
  screen.showCursor(true);
  return Dialogue::End;
}

}  // namespace handicap
