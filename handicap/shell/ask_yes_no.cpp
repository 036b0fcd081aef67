#include "handicap/shell/ask_yes_no.h"

#include <exception>

#include "nscroll/answer_box.h"
#include "wind_rez/window_manager.h"

namespace handicap {

namespace {

constexpr int LOWEST_SHADOWED_ROW = 22;
constexpr int SHADOWED_FRAME = 11;
constexpr int LOW_FRAME = 2;

char askOnce(Handicapper& h, std::string_view question, int row) {
  int column = (platform::SCREEN_COLUMNS - static_cast<int>(question.size())) / 2;
  const int attribute = 16 * h.display.screenFore + h.display.screenBack;
  const int frame = row > LOWEST_SHADOWED_ROW ? LOW_FRAME : SHADOWED_FRAME;
  char answer = 0;
  windows::GETANS(h.windows, question, "YyNn", answer, row, column, attribute, frame);
  return answer;
}

}  // namespace

char askYesNo(HandicapProgram& program, std::string_view question, int row) {
  Handicapper& h = program.handicapper;
  try {
    program.lastAnswer = askOnce(h, question, row);
  } catch (const std::exception&) {
    // A failure while the box is up: take the box away and ask once more, one row
    // higher. The window library's own errors end the program and are not caught here,
    // nor is a second failure, so a question is asked at most twice. Nothing on this
    // platform fails while the box waits for its key, so in practice it is asked once.
    windows::CLOSWIND(h.windows, windows::ANSWER_WINDOW, true);
    program.lastAnswer = askOnce(h, question, row - 1);
  }
  return program.lastAnswer;
}

}  // namespace handicap
