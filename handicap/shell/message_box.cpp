/*
 * Draws one-line message boxes on the window library's transient window, and showNoticeBox adds a
 * tone and a wait for one key. The frame depends on the box's row, so boxes low on the screen get
 * a frame with no shadow.
 */
#include "handicap/shell/message_box.h"

#include "platform/screen_routines.h"
#include "wind_rez/window_fit.h"
#include "wind_rez/window_manager.h"
#include "wind_rez/window_text.h"

namespace handicap {

namespace {

constexpr int BOX_ATTRIBUTE = 112;
constexpr int BOX_ROWS = 3;
// A single frame with a shadow below right; low on the screen a double frame without
// a shadow.
constexpr int SHADOWED_FRAME = 11;
constexpr int LOW_FRAME = 2;
constexpr int LOWEST_SHADOWED_ROW = 20;
constexpr int NOTICE_HERTZ = 800;
constexpr double NOTICE_TICKS = 2;

}  // namespace

void showMessageBox(windows::WindowLibrary& windows, std::string_view text, int row, int column) {
  // The box is four columns wider than its text, for example 24 for a text of 20 characters.
  const int width = static_cast<int>(text.size()) + 4;
  // A box from row 21 down takes LOW_FRAME; row 20 still gets the shadowed frame.
  windows::OPENWIND(windows, windows::TRANSIENT_WINDOW, "", row, column, width, BOX_ROWS,
                    BOX_ATTRIBUTE, row > LOWEST_SHADOWED_ROW ? LOW_FRAME : SHADOWED_FRAME);
  windows::PRINTW(windows, text, 1, windows::CENTRE);
}

void showNoticeBox(Handicapper& handicapper, std::string_view text, int row, int column) {
  showMessageBox(handicapper.windows, text, row, column);
  handicapper.platform.sound.tone(NOTICE_HERTZ, NOTICE_TICKS);
  // Returns after any key without checking which one; the box itself stays on the screen.
  platform::waitAnyKey(handicapper.platform.keyboard);
}

}  // namespace handicap
