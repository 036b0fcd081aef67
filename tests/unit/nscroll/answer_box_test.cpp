/*
 * Exercises windows::GETANS through a window fixture, with keys scripted on the headless keyboard
 * before each call. The tests check the stored answer, the single beep and what the box looked
 * like while it waited. They also check that the screen and library state come back afterwards,
 * and that row and column report where a centred box went.
 */
#include "nscroll/answer_box.h"

#include <vector>

#include "support/screen_expect.h"
#include "support/window_fixture.h"
#include "wind_rez/window_text.h"

namespace {

// row and column go to GETANS by reference, so a test can read back where the box was placed.
struct AnswerBox : WindowTest {
  char answer = 0;
  int row = 10;
  int column = 20;

  // Keys must be scripted before the call, because GETANS reads them while it waits; "YyNn" are
  // the accepted answers.
  void ask(std::string_view prompt, std::initializer_list<platform::Key> keys, int frameCode = 11) {
    host.keyboard.script(keys);
    windows::GETANS(lib, prompt, "YyNn", answer, row, column, 240, frameCode);
  }
};

TEST_F(AnswerBox, DrawsTheBoxSignalsAndGivesTheScreenBack) {
  paintBackground();
  const std::vector<platform::Cell> before = allCells(host.screen);
  std::vector<platform::Cell> shown;
  // The box is gone once GETANS returns, so the screen is copied each time a key is read.
  host.keyboard.onRead = [&](platform::Key) { shown = allCells(host.screen); };
  ask("Quit? (Y/N)", {platform::charKey('y')});

  EXPECT_EQ(answer, 'Y');
  EXPECT_EQ(host.sound.beeps, 1);
  EXPECT_TRUE(sameCells(before, host.screen));
  EXPECT_EQ(lib.state.activeWindow, windows::NO_WINDOW);
  EXPECT_EQ(lib.state.callingRoutine, windows::CALLED_BY_PROGRAM);
  EXPECT_TRUE(lib.windowTable[windows::ANSWER_WINDOW].isFree());

  // While it waited: a frame blinking in 240, the prompt one blank inside the frame
  // without the blink, the shadow below right.
  platform::TextScreen box;
  box.writeBlock(1, 1, platform::CellBlock{platform::SCREEN_ROWS, platform::SCREEN_COLUMNS, shown});
  std::string rule;
  // 13 is the 11-character prompt plus one blank each side; the frame makes the box 15 wide,
  // columns 20 to 34.
  for (int i = 0; i < 13; ++i) {
    rule += "─";
  }
  EXPECT_TRUE(rowTextAt(box, 10, 20, "┌" + rule + "┐"));
  EXPECT_TRUE(rowTextAt(box, 11, 20, "│ Quit? (Y/N) │"));
  EXPECT_TRUE(rowTextAt(box, 12, 20, "└" + rule + "┘"));
  EXPECT_TRUE(attributeRunAt(box, 10, 20, 15, 240));
  EXPECT_TRUE(attributeRunAt(box, 11, 20, 2, 240));
  EXPECT_TRUE(attributeRunAt(box, 11, 22, 11, 112));
  EXPECT_TRUE(attributeRunAt(box, 11, 33, 2, 240));
  // The shadow runs along the row below starting two columns in, and down the column just past the
  // right edge.
  EXPECT_TRUE(attributeRunAt(box, 13, 22, 15, 8));
  EXPECT_EQ(box.cell(11, 35).attribute, 8);
}

// Only the final "n" is an answer. The one beep is the box's own signal, so the other keys add
// none.
TEST_F(AnswerBox, IgnoresEveryOtherKeySilently) {
  ask("Delete it? (Y/N)", {platform::keys::ENTER_KEY, platform::charKey('x'), platform::keys::UP,
                           platform::keys::F(1), platform::charKey(' '), platform::charKey('n')});
  EXPECT_EQ(answer, 'N');
  EXPECT_EQ(host.sound.beeps, 1);
  EXPECT_EQ(host.keyboard.keysLeft(), 0U);
}

TEST_F(AnswerBox, EscAnswersWithTheEscCharacter) {
  ask("Sure? (Y/N)", {platform::charKey('q'), platform::keys::ESC_KEY, platform::charKey('y')});
  EXPECT_EQ(answer, 27);
  // Esc ends the wait, so the "y" after it stays unread.
  EXPECT_EQ(host.keyboard.keysLeft(), 1U);
}

TEST_F(AnswerBox, ExtendedKeyCountsAsItsScanCodeCharacter) {
  ask("Sure? (Y/N)", {platform::keys::SHIFT_F(6)});  // scan code 89, a "Y"
  EXPECT_EQ(answer, 'Y');
}

TEST_F(AnswerBox, CentredBoxTellsWhereItWent) {
  row = 100;
  column = 100;
  ask("Sure? (Y/N)", {platform::charKey('n')}, 2);
  EXPECT_EQ(row, 12);     // (25 - 3) / 2 + 1
  EXPECT_EQ(column, 33);  // (80 - 15) / 2 + 1
}

// Window 3, whose colour was changed before the box, is active again in that colour, and printing
// afterwards lands inside it.
TEST_F(AnswerBox, WindowActiveBeforeItIsActiveAgain) {
  open(3, "", 2, 2, 30, 8, 0x1F, 101);
  windows::COLRWIND(lib, 0x1E);
  ask("Sure? (Y/N)", {platform::charKey('y')});
  EXPECT_EQ(lib.state.activeWindow, 3);
  EXPECT_EQ(lib.state.working.attribute, 0x1E);
  windows::PRINTW(lib, "back", 1, 1);
  EXPECT_TRUE(rowTextAt(host.screen, 5, 3, "back"));
}

// Window 0 under the box is active again afterwards, with its top unchanged.
TEST_F(AnswerBox, MessageBoxUnderneathIsActiveAgain) {
  open(0, "", 10, 20, 20, 3, 112, 11);
  row = 14;
  ask("Sure? (Y/N)", {platform::charKey('y')});
  EXPECT_EQ(lib.state.activeWindow, 0);
  EXPECT_EQ(lib.state.working.top, 10);
}

}  // namespace
