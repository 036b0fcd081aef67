#pragma once

#include <array>
#include <string_view>

#include "handicap/shell/dialogue.h"
#include "handicap/shell/handicap_program.h"
#include "screen_driver/screen_names.h"

namespace handicap {

inline constexpr std::string_view MAIN_MENU_TITLE = "THE MAIN HANDICAPPER MENU";
inline constexpr std::string_view MAIN_MENU_HINT = "Use ARROWS to Select. Hit ENTER to Choose";

// The program the "Registration Form" item starts.
inline constexpr std::string_view ORDER_FORM_PROGRAM = "enrol";

// Shown, from column 18 of row 8 on, when the order form program cannot be run.
inline constexpr int ORDER_FORM_NOTICE_ROW = 8;
inline constexpr std::array<std::string_view, 7> ORDER_FORM_NOTICE = {
    "Could Not Find Registration Form Program.  ",  "This should be a file called REGISTER.EXE. ",
    "Please Make Sure This File Is On Your Disk  ", "Or In the Current Hard Drive Directory.     ",
    "You Can Also Register by Filling In the Form", "At the End of Your Instruction Manual.      ",
    "Strike Any Key To Continue....              ",
};

inline constexpr std::string_view MONITOR_NOT_SAVED_MESSAGE =
    "Could Not Save the Monitor Type in cap.cfg. Hit Any Key.";

// The hub of the program: six items over the status screen. Leads to the handicapping
// menu, back to itself after the other actions, or to the end after the quit question.
Dialogue mainMenu(HandicapProgram& program);

// "Do you have a color monitor? (Y/N)": Y means colour. The choice is written to
// cap.cfg and takes effect at once; when the file cannot be written it still holds for
// this run and the player is told it was not remembered.
Dialogue askMonitorType(HandicapProgram& program);

// Runs the order form program to its end; when it is missing or cannot be started,
// a notice and one key.
Dialogue openOrderForm(HandicapProgram& program);

// Shows an information screen until a key is pressed.
Dialogue showInfoScreen(HandicapProgram& program, screen_driver::ScreenNames screens);

// "Do You Want to Quit? (Y/N)": Y leaves the screen blank in light grey on black with
// the cursor home and ends the program; anything else goes back to the main menu.
Dialogue quitProgram(HandicapProgram& program);

}  // namespace handicap
