/*
 * Runs a one-key question box. GETANS marks itself as the calling routine, opens the answer window
 * sized to the prompt and signals. It then reads keys until an allowed character or Esc arrives,
 * and closes the window.
 */
#include "nscroll/answer_box.h"

#include <string>

#include "platform/key.h"
#include "wind_rez/library_setup.h"
#include "wind_rez/window_manager.h"

namespace windows {

namespace {

char upperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

void GETANS(WindowLibrary& lib, std::string_view prompt, std::string_view allowed, char& answer,
            int& row, int& column, int attribute, int frameCode) {
  lib.state.callingRoutine = CALLED_BY_GETANS;
  const int width = static_cast<int>(prompt.size()) + 4;
  OPENWIND(lib, ANSWER_WINDOW, prompt, row, column, width, 3, attribute % 255, frameCode);
  signal(lib);

  // Both sides are upper-cased, so allowed "yn" accepts y and returns 'Y'.
  std::string wanted(allowed);
  for (char& c : wanted) {
    c = upperCase(c);
  }
  // Characters are taken one at a time: an extended key is a NUL, then its scan code.
  for (bool answered = false; !answered;) {
    const platform::Key key = lib.keyboard.read();
    const std::string characters = key.extended()
                                       ? std::string{'\0', static_cast<char>(key.scan)}
                                       : std::string(1, static_cast<char>(key.character));
    for (const char typed : characters) {
      const char c = upperCase(typed);
      // An extended key's NUL is tested before its scan code, so Up, scan code 72, answers 'H'
      // when H is allowed.
      if (c == static_cast<char>(platform::keys::ESC) || wanted.find(c) != std::string::npos) {
        answer = c;
        answered = true;
        break;
      }
    }
  }
  CLOSWIND(lib, ANSWER_WINDOW, true);
}

}  // namespace windows
