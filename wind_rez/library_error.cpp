/*
 * Shows the library's fatal error box and ends the program. The helpers store a sub-code in
 * lastErrorCode, and WINDERR adds it to the code's block to get the error number. It then draws
 * "ERROR", the number, the prefix and the numbered message in a three-row box, beeps, waits for
 * one key and throws ProgramExit{1}.
 */
#include "wind_rez/library_error.h"

#include <array>
#include <string>
#include <string_view>

#include "common/text_rules.h"

namespace windows {

namespace {

// The library's numbered messages; the numbers this system never raises are empty.
constexpr std::array<std::string_view, 24> MESSAGES = {
    "",
    "WINDOW MEMORY NOT SET",
    "OUT OF RANGE",
    "BAD BORDER DESIGNATION",
    "WINDOW WON'T FIT",
    "SHADOW WON'T FIT",
    "NON-EXISTENT OR SAVED VIA SAVEWIND",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "ARRAY DIM. ERROR",
    "ENTRIES LESS THAN 1",
    "MIN. WIDTH = 5",
};

constexpr std::uint8_t HORIZONTAL = 196;
constexpr std::uint8_t VERTICAL = 179;
constexpr int BOX_TOP = 12;

std::string_view message(int number) {
  // Numbers outside the table give an empty view instead of reading past its end.
  if (number < 0 || number >= static_cast<int>(MESSAGES.size())) {
    return {};
  }
  return MESSAGES[static_cast<std::size_t>(number)];
}

// The middle row is a bar, a blank, the text, a blank, the item, a blank and a bar: length + 5
// cells in all. For PRINTW's 57-character text the box is 62 wide from column 9, on rows 12-14.
void drawErrorBox(platform::TextScreen& screen, std::string_view text, std::string_view item) {
  const int length = static_cast<int>(text.size() + item.size());
  const int width = length + 5;
  const int left = static_cast<int>(common::roundHalfEven((75 - length) / 2.0));
  const std::uint8_t attribute = platform::makeAttribute(16, 7);

  std::string middle;
  middle += static_cast<char>(VERTICAL);
  middle += ' ';
  middle += text;
  middle += ' ';
  middle += item;
  middle += ' ';
  middle += static_cast<char>(VERTICAL);

  for (int i = 0; i < width; ++i) {
    const auto character = static_cast<std::uint8_t>(middle[static_cast<std::size_t>(i)]);
    screen.setCell(BOX_TOP, left + i, platform::Cell{HORIZONTAL, attribute});
    screen.setCell(BOX_TOP + 1, left + i, platform::Cell{character, attribute});
    screen.setCell(BOX_TOP + 2, left + i, platform::Cell{HORIZONTAL, attribute});
  }
}

}  // namespace

void WINDERR(WindowLibrary& lib, int code, int window) {
  lib.sound.beep();  // whatever the sound mode

  std::string prefix;
  switch (code) {
    case NO_ACTIVE_WINDOW_CODE:
      prefix = "NO ACTIVE WINDOW";
      break;
    case TEXT_POSITION_CODE:
      prefix = "PRINTW OR LINEW: BAD STRING LENGTH OR LOCATION";
      // With this sub-code the number becomes 10 + 1 = 11.
      lib.state.lastErrorCode = 1;
      break;
    case LIST_CODE:
      prefix = "SCRLWIND:";
      break;
    case WINDOW_CODE:
      prefix = lib.state.callingRoutine == CALLED_BY_GETANS
                   ? std::string("GETANS:")
                   : "WINDOW #" + common::signedNumberText(window) + ":";
      // For window errors the number is the sub-code alone, 1 to 6, which picks one of the table's
      // first messages.
      code = 0;
      break;
    default:
      break;
  }

  // SCRLWIND's sub-codes 1-3 give errors 21-23.
  const int number = code + lib.state.lastErrorCode;
  const std::string text = "ERROR" + common::signedNumberText(number) + " - " + prefix;
  drawErrorBox(lib.screen, text, message(number));

  // The key is read and ignored; only then does the program exit.
  lib.keyboard.read();
  throw platform::ProgramExit{1};
}

void raiseWindowError(WindowLibrary& lib, int window, int subCode) {
  lib.state.lastErrorCode = subCode;
  WINDERR(lib, WINDOW_CODE, window);
}

void raiseNoActiveWindow(WindowLibrary& lib) {
  // Zeroed so that a sub-code left over from an earlier error cannot change the number.
  lib.state.lastErrorCode = 0;
  WINDERR(lib, NO_ACTIVE_WINDOW_CODE, NO_WINDOW);
}

void raiseTextPositionError(WindowLibrary& lib) {
  WINDERR(lib, TEXT_POSITION_CODE, NO_WINDOW);
}

void raiseListError(WindowLibrary& lib, int subCode) {
  lib.state.lastErrorCode = subCode;
  WINDERR(lib, LIST_CODE, NO_WINDOW);
}

}  // namespace windows
