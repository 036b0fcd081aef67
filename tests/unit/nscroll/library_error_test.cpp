/*
 * Drives each listed library error through one parameterised check: a case sets up the screen,
 * triggers the error and names the box it expects. The library must exit with status 1 after
 * drawing a one-line message box on rows 12 to 14, beeping once and waiting for one key. Every
 * cell outside the box must stay as it stood.
 */
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "nscroll/answer_box.h"
#include "nscroll/scroll_list.h"
#include "platform/utf8.h"
#include "support/screen_expect.h"
#include "support/window_fixture.h"
#include "wind_rez/window_text.h"

namespace {

// left is where the box starts and middle is its framed message row; the box's width is taken from
// middle.
struct ErrorCase {
  const char* name;
  std::function<void(WindowTest&)> prepare;  // what stands on the screen before
  std::function<void(WindowTest&)> fail;
  int left;            // the box's first column
  const char* middle;  // row 13 of the box
};

// Lets GoogleTest print a case by its name in failure messages.
void PrintTo(const ErrorCase& c, std::ostream* out) {
  *out << c.name;
}

// Opens an untitled window in attribute 0x70; width and rows are whatever the case gives, valid or
// not.
void openWindow(WindowTest& t, int window, int top, int left, int width, int rows, int code) {
  t.open(window, "", top, left, width, rows, 0x70, code);
}

void printAt(WindowTest& t, std::string_view text, int row, int column) {
  windows::PRINTW(t.lib, text, row, column);
}

// Runs SCRLWIND in mode "S" from item 1 with no highlight. count may differ from the number of
// items, so a case can trigger the entry-count errors.
void list(WindowTest& t, std::vector<std::string> items, int count) {
  std::string mode = "S";
  int selection = 1;
  windows::SCRLWIND(t.lib, std::span<const std::string>(items), count, mode, selection, 0);
}

auto nothing = [](WindowTest&) {};
auto plainWindow = [](WindowTest& t) { openWindow(t, 1, 5, 5, 20, 5, 1); };
auto listWindow = [](WindowTest& t) { openWindow(t, 1, 5, 5, 20, 8, 1); };
// Replacing the state with a default LibraryState makes opening, closing or activating report that
// window memory is not set.
auto resetLibrary = [](WindowTest& t) { t.lib.state = windows::LibraryState{}; };

const ErrorCase cases[] = {
    {"PrintOnePastTheRightEdge", plainWindow,
     [](WindowTest& t) { printAt(t, "0123456789abcdefghi", 1, 1); }, 9,
     "│ ERROR 11 - PRINTW OR LINEW: BAD STRING LENGTH OR LOCATION  │"},
    {"PrintOnTheTopFrameRow", plainWindow, [](WindowTest& t) { printAt(t, "x", 0, 1); }, 9,
     "│ ERROR 11 - PRINTW OR LINEW: BAD STRING LENGTH OR LOCATION  │"},
    {"PrintLeftOfTheFirstColumn", plainWindow, [](WindowTest& t) { printAt(t, "x", 1, 0); }, 9,
     "│ ERROR 11 - PRINTW OR LINEW: BAD STRING LENGTH OR LOCATION  │"},
    {"DividerOnTheBottomFrameRow", plainWindow, [](WindowTest& t) { windows::LINEW(t.lib, 4, 1); },
     9, "│ ERROR 11 - PRINTW OR LINEW: BAD STRING LENGTH OR LOCATION  │"},
    {"DividerOfAnUnknownStyle", plainWindow, [](WindowTest& t) { windows::LINEW(t.lib, 1, 3); }, 9,
     "│ ERROR 11 - PRINTW OR LINEW: BAD STRING LENGTH OR LOCATION  │"},
    {"PrintWithNoActiveWindow", nothing, [](WindowTest& t) { printAt(t, "", 1, 1); }, 24,
     "│ ERROR 0 - NO ACTIVE WINDOW  │"},
    {"DividerWithNoActiveWindow", nothing, [](WindowTest& t) { windows::LINEW(t.lib, 1, 1); }, 24,
     "│ ERROR 0 - NO ACTIVE WINDOW  │"},
    {"ColourWithNoActiveWindow", nothing, [](WindowTest& t) { windows::COLRWIND(t.lib, 7); }, 24,
     "│ ERROR 0 - NO ACTIVE WINDOW  │"},
    {"ListWithNoActiveWindow", nothing, [](WindowTest& t) { list(t, {"a"}, 1); }, 24,
     "│ ERROR 0 - NO ACTIVE WINDOW  │"},
    {"OpenBeforeSetUp", resetLibrary, [](WindowTest& t) { openWindow(t, 3, 5, 5, 20, 5, 1); }, 16,
     "│ ERROR 1 - WINDOW # 3: WINDOW MEMORY NOT SET │"},
    {"CloseBeforeSetUp", resetLibrary, [](WindowTest& t) { windows::CLOSWIND(t.lib, 3, true); }, 16,
     "│ ERROR 1 - WINDOW # 3: WINDOW MEMORY NOT SET │"},
    {"ActivateBeforeSetUp", resetLibrary, [](WindowTest& t) { windows::ACTVWIND(t.lib, 3); }, 16,
     "│ ERROR 1 - WINDOW # 3: WINDOW MEMORY NOT SET │"},
    {"CloseTransientWindow", nothing, [](WindowTest& t) { windows::CLOSWIND(t.lib, 0, true); }, 21,
     "│ ERROR 2 - WINDOW # 0: OUT OF RANGE │"},
    {"ActivateTransientWindow", [](WindowTest& t) { openWindow(t, 0, 5, 5, 20, 5, 1); },
     [](WindowTest& t) { windows::ACTVWIND(t.lib, 0); }, 21,
     "│ ERROR 2 - WINDOW # 0: OUT OF RANGE │"},
    {"OpenTheAnswerBoxNumber", nothing, [](WindowTest& t) { openWindow(t, 21, 5, 5, 20, 5, 1); },
     20, "│ ERROR 2 - WINDOW # 21: OUT OF RANGE │"},
    {"OpenANegativeNumber", nothing, [](WindowTest& t) { openWindow(t, -1, 5, 5, 20, 5, 1); }, 21,
     "│ ERROR 2 - WINDOW #-1: OUT OF RANGE │"},
    {"BorderCodeOutOfTheList", nothing, [](WindowTest& t) { openWindow(t, 5, 5, 5, 20, 5, 13); },
     16, "│ ERROR 3 - WINDOW # 5: BAD BORDER DESIGNATION │"},
    {"TitleLineInFourRows", nothing, [](WindowTest& t) { openWindow(t, 5, 5, 5, 20, 4, 101); }, 16,
     "│ ERROR 3 - WINDOW # 5: BAD BORDER DESIGNATION │"},
    {"WindowWiderThanTheScreen", nothing, [](WindowTest& t) { openWindow(t, 2, 3, 1, 81, 5, 101); },
     19, "│ ERROR 4 - WINDOW # 2: WINDOW WON'T FIT │"},
    {"WindowBelowTheLastRow", nothing, [](WindowTest& t) { openWindow(t, 2, 22, 1, 80, 5, 1); }, 19,
     "│ ERROR 4 - WINDOW # 2: WINDOW WON'T FIT │"},
    {"ShadowPastTheLastColumn", nothing, [](WindowTest& t) { openWindow(t, 1, 5, 61, 20, 5, 11); },
     19, "│ ERROR 5 - WINDOW # 1: SHADOW WON'T FIT │"},
    {"ShadowAboveTheFirstRow", nothing, [](WindowTest& t) { openWindow(t, 1, 1, 5, 20, 5, 41); },
     19, "│ ERROR 5 - WINDOW # 1: SHADOW WON'T FIT │"},
    {"ActivateAFreeNumber", nothing, [](WindowTest& t) { windows::ACTVWIND(t.lib, 7); }, 10,
     "│ ERROR 6 - WINDOW # 7: NON-EXISTENT OR SAVED VIA SAVEWIND │"},
    {"ListLongerThanItsItems", listWindow,
     [](WindowTest& t) {
       // Two items against a count of 3.
       list(t, {"a", "b"}, 3);
     },
     20, "│ ERROR 21 - SCRLWIND: ARRAY DIM. ERROR │"},
    {"ListOfNoItems", listWindow, [](WindowTest& t) { list(t, {"a"}, 0); }, 18,
     "│ ERROR 22 - SCRLWIND: ENTRIES LESS THAN 1 │"},
    {"ListInANarrowWindow", [](WindowTest& t) { openWindow(t, 1, 5, 5, 4, 8, 1); },
     [](WindowTest& t) { list(t, {"a"}, 1); }, 20, "│ ERROR 23 - SCRLWIND: MIN. WIDTH = 5 │"},
    {"AnswerBoxTooWide", nothing,
     [](WindowTest& t) {
       // The 77-character prompt, with a blank and a frame cell on each side, needs 81 columns.
       char answer = 0;
       int row = 10;
       int column = 1;
       windows::GETANS(t.lib, std::string(77, '?'), "YyNn", answer, row, column, 240, 11);
     },
     21, "│ ERROR 4 - GETANS: WINDOW WON'T FIT │"},
    {"AnswerBoxShadowBelowTheLastRow", nothing,
     [](WindowTest& t) {
       char answer = 0;
       // A three-row box from row 23 fills rows 23 to 25 and leaves no row below for the shadow.
       int row = 23;
       int column = 10;
       windows::GETANS(t.lib, "Sure? (Y/N)", "YyNn", answer, row, column, 240, 11);
     },
     21, "│ ERROR 5 - GETANS: SHADOW WON'T FIT │"},
};

// Each instance gets a fresh window fixture, plus its case through GetParam.
class LibraryError : public WindowTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(LibraryError, ShowsTheNumberedBoxOnRowsTwelveToFourteenAndEndsAfterAKey) {
  const ErrorCase& c = GetParam();
  paintBackground();
  windows::INITWIND(lib, 1, 0, 8, 0);  // a silent signal: the error box beeps all the same
  c.prepare(*this);
  // Taken after prepare, so any window a case opens is part of what must stay unchanged.
  const std::vector<platform::Cell> before = allCells(host.screen);
  // One key to dismiss the box; keysLeft later shows it was read.
  host.keyboard.script({platform::charKey('q')});

  // exitStatusOf runs the failing call and returns the status the library exits with.
  EXPECT_EQ(exitStatusOf([&] { c.fail(*this); }), 1);
  EXPECT_EQ(host.keyboard.keysLeft(), 0U) << "waits for one key";
  EXPECT_EQ(host.sound.beeps, 1);

  // The width in screen cells comes from the decoded text, because each frame character takes
  // several bytes in UTF-8.
  const int width = static_cast<int>(platform::decodeUtf8(c.middle).value().size());
  std::string rule;
  for (int i = 0; i < width; ++i) {
    rule += "─";
  }
  EXPECT_TRUE(rowTextAt(host.screen, 12, c.left, rule));
  EXPECT_TRUE(rowTextAt(host.screen, 13, c.left, c.middle));
  EXPECT_TRUE(rowTextAt(host.screen, 14, c.left, rule));
  // Nothing but the box changes.
  std::vector<platform::Cell> expected = before;
  for (int row = 12; row <= 14; ++row) {
    // The whole box, frame included, is drawn in the attribute built from 16 and 7.
    EXPECT_TRUE(attributeRunAt(host.screen, row, c.left, width, platform::makeAttribute(16, 7)))
        << row;
    for (int column = c.left; column < c.left + width; ++column) {
      // Cells are stored row-major from 1-based positions, so row 13, column 24 is index 12 x
      // SCREEN_COLUMNS + 23.
      expected[static_cast<std::size_t>((row - 1) * platform::SCREEN_COLUMNS + column - 1)] =
          host.screen.cell(row, column);
    }
  }
  // Every cell outside the box must match the screen as it was before the failing call.
  EXPECT_TRUE(sameCells(expected, host.screen));
}

// Test names come from the case names, which is why those are written as identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, LibraryError, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
