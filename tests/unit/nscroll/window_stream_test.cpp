/*
 * Drives the window library through a long seeded stream of actions on a screen filled with random
 * cells, so that any cell a window fails to restore shows up as a change. Stream keeps a stack of
 * open windows, each with a copy of the whole screen taken just before it opened, and a mask of
 * the cells those windows cover. The mask is rebuilt after each opening and closing. Cells outside
 * the mask are compared with the first screen. Closing compares the screen with the top window's
 * copy, so windows must close in the reverse order of opening.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "nscroll/answer_box.h"
#include "nscroll/scroll_list.h"
#include "support/list_invariants.h"
#include "support/screen_expect.h"
#include "support/window_fixture.h"

// Random windows, lists and answer boxes from fixed seeds. After every key the list
// takes, and after every opening and closing, the screen outside the open windows must
// be what it was, the bar must stand on one selectable item, and closing every window
// must give back the screen as it was.

namespace {

// One entry on the stack of open windows; closeTop compares the screen with before once this
// window is gone.
struct OpenWindow {
  int number;
  windows::WindowRecord record;        // the rectangle it covers, shadow included
  std::vector<platform::Cell> before;  // the screen just before it opened
};

class Stream {
 public:
  // Every cell gets a random character and attribute, so a window that restores the wrong cell
  // almost surely leaves a visible difference; open_ is still empty, so markCovered marks nothing.
  explicit Stream(unsigned seed) : random_(seed) {
    windows::INITWIND(lib_, 1, 2, 8, pick(0, 1));
    for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
      for (int column = 1; column <= platform::SCREEN_COLUMNS; ++column) {
        host_.screen.setCell(row, column,
                             platform::Cell{static_cast<std::uint8_t>(pick(0, 255)),
                                            static_cast<std::uint8_t>(pick(0, 255))});
      }
    }
    original_ = allCells(host_.screen);
    markCovered();
  }

  void run(int actions) {
    // Stops at the first failure so that one fault does not flood the log with follow-on failures.
    for (int i = 0; i < actions && !::testing::Test::HasFailure(); ++i) {
      // Actions 0–1 close the top window, 2–3 ask a question and 4–9 open a list window while
      // fewer than 7 are open; with no window open, 0–1 fall through to ask, e.g. action 1 asks.
      const int action = pick(0, 9);
      if (action < 2 && !open_.empty()) {
        closeTop();
      } else if (action < 4) {
        ask();
      } else if (open_.size() < 7) {
        listInNewWindow();
      }
    }
    if (::testing::Test::HasFailure()) {
      return;
    }
    // Closes the rest from the top down, which is the order closeTop's before-copies need.
    while (!open_.empty()) {
      closeTop();
    }
    EXPECT_TRUE(sameCells(original_, host_.screen)) << "every window closed";
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Colours whose swapped bar differs from the ordinary line.
  int attribute() {
    // Retries until the swapped bar will differ: foreground 9 with background 1 is rejected
    // because 9 & 7 == 1. The byte is blink bit, background, foreground, e.g. 0*128 + 1*16 + 14 =
    // 30.
    for (;;) {
      const int foreground = pick(0, 15);
      const int background = pick(0, 7);
      if ((foreground & 7) != background) {
        return pick(0, 1) * 128 + background * 16 + foreground;
      }
    }
  }

  // Draws random numbers until one is not held by any open window, so no two entries in open_
  // share a number.
  int freeNumber() {
    for (;;) {
      const int number = pick(1, windows::LAST_PROGRAM_WINDOW);
      if (std::none_of(open_.begin(), open_.end(),
                       [&](const OpenWindow& w) { return w.number == number; })) {
        return number;
      }
    }
  }

  // Marks the cells the open windows cover, after every opening and closing.
  void markCovered() {
    // Index is row-major from 1-based row and column: row 2, column 3 gives (2 - 1) *
    // SCREEN_COLUMNS + 2.
    covered_.assign(original_.size(), false);
    for (const OpenWindow& w : open_) {
      const windows::WindowRecord& r = w.record;
      for (int row = r.top; row < r.top + r.height; ++row) {
        for (int column = r.left; column < r.left + r.width; ++column) {
          covered_[static_cast<std::size_t>((row - 1) * platform::SCREEN_COLUMNS + column - 1)] =
              true;
        }
      }
    }
  }

  void expectOutsideUnchanged(const char* when) {
    EXPECT_EQ(list_invariants::changedCellOutside(host_.screen, original_, covered_), "") << when;
  }

  // Opens a window that fits, with its shadow, at a random place.
  void openWindow(int width, int rows, int code) {
    // The tens digit of code picks the shadow side. Code 123 gives 2: one row below and two
    // columns to the left. The top and left ranges then keep the window and its shadow on screen.
    const int shadow = code % 100 / 10;
    const int up = shadow == 3 || shadow == 4 ? 1 : 0;
    const int down = shadow == 1 || shadow == 2 ? 1 : 0;
    const int leftShadow = shadow == 2 || shadow == 3 ? 2 : 0;
    const int rightShadow = shadow == 1 || shadow == 4 ? 2 : 0;
    int top = pick(1 + up, platform::SCREEN_ROWS + 1 - rows - down);
    int left = pick(1 + leftShadow, platform::SCREEN_COLUMNS + 1 - width - rightShadow);
    const int number = freeNumber();
    const char* titles[] = {"", "@Centred", "Title", "@"};
    // The copy is taken before OPENWIND draws anything, so it is the screen this window must give
    // back.
    OpenWindow opened{number, {}, allCells(host_.screen)};
    windows::OPENWIND(lib_, number, titles[pick(0, 3)], top, left, width, rows, attribute(), code);
    // Takes the rectangle from the library's own table, so the mask follows what the library
    // thinks it covers.
    opened.record = lib_.windowTable[static_cast<std::size_t>(number)];
    open_.push_back(opened);
    markCovered();
    expectOutsideUnchanged("after opening");
  }

  void closeTop() {
    // Copied, not referenced, because pop_back would leave a reference dangling.
    const OpenWindow top = open_.back();
    windows::CLOSWIND(lib_, top.number, true);
    open_.pop_back();
    markCovered();
    EXPECT_TRUE(sameCells(top.before, host_.screen)) << "closing window " << top.number;
  }

  std::vector<std::string> items(int count) {
    // A shuffled alphabet gives each non-divider item a distinct first letter; at most 24 items
    // are asked for, so firsts[i] is always in range.
    std::string firsts = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::shuffle(firsts.begin(), firsts.end(), random_);
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i) {
      // About one item in six is a "-" divider.
      if (pick(0, 5) == 0) {
        list.emplace_back("-");
        continue;
      }
      std::string text(1, firsts[static_cast<std::size_t>(i)]);
      const int length = pick(0, 30);
      for (int j = 0; j < length; ++j) {
        text += static_cast<char>(pick(0, 3) == 0 ? ' ' : 'a' + pick(0, 25));
      }
      if (text.size() > 3 && pick(0, 3) == 0) {
        text.insert(2, "@");  // the second character becomes the hot letter
      }
      list.push_back(text);
    }
    return list;
  }

  platform::Key randomKey() {
    // UP and DOWN are listed twice, so they come up twice as often as the other keys.
    static constexpr platform::Key choices[] = {
        platform::keys::UP,        platform::keys::DOWN,    platform::keys::PGUP,
        platform::keys::PGDN,      platform::keys::HOME,    platform::keys::END,
        platform::keys::UP,        platform::keys::DOWN,    platform::keys::LEFT,
        platform::keys::F(3),      platform::keys::TAB_KEY, platform::keys::ESC_KEY,
        platform::keys::ENTER_KEY, platform::charKey('-'),  platform::charKey('1'),
    };
    // One key in four is a random letter, lower or upper case, to exercise hot-letter jumps.
    if (pick(0, 3) == 0) {
      return platform::charKey(
          static_cast<char>(pick(0, 1) == 0 ? 'a' + pick(0, 25) : 'A' + pick(0, 25)));
    }
    return choices[pick(0, static_cast<int>(std::size(choices)) - 1)];
  }

  // The list's own checks while it waits for a key.
  void expectListShape(const std::vector<std::string>& list, const std::string& mode) {
    expectOutsideUnchanged("while the list waits");
    EXPECT_EQ(list_invariants::brokenListShape(host_.screen, lib_.state.working,
                                               static_cast<int>(list.size()), mode),
              "");
  }

  void listInNewWindow() {
    const bool titled = pick(0, 1) == 1;
    // A titled window needs at least 5 rows, an untitled one 3. The code's hundreds digit marks a
    // title, its tens digit the shadow side (0–4) and its units digit 0–2.
    const int rows = pick(titled ? 5 : 3, 16);
    const int code = (titled ? 100 : 0) + pick(0, 4) * 10 + pick(0, 2);
    openWindow(pick(5, 50), rows, code);

    const std::vector<std::string> list = items(pick(1, 24));
    const int count = static_cast<int>(list.size());
    std::string mode = pick(0, 1) == 0 ? "s" : "A";
    // The starting selection may lie outside 1..count, from -1 to count + 1.
    int selection = pick(-1, count + 1);
    const int highlight = pick(0, 1) == 0 ? 0 : pick(1, 255);

    const int keysToType = pick(0, 25);
    for (int i = 0; i < keysToType; ++i) {
      host_.keyboard.scriptKey(randomKey());
    }
    // The script always ends with ESC, after whatever random keys come before it.
    host_.keyboard.scriptKey(platform::keys::ESC_KEY);
    bool listing = true;
    // Runs on each key read. listing is cleared once SCRLWIND returns, so the reads that drain
    // leftover keys are not checked as list states.
    host_.keyboard.onRead = [&](platform::Key) {
      if (listing) {
        expectListShape(list, mode);  // upper-cased by now
      }
    };
    windows::SCRLWIND(lib_, list, count, mode, selection, highlight);
    listing = false;
    // Drains unused keys so the next action starts with an empty script.
    while (host_.keyboard.keysLeft() > 0) {
      host_.keyboard.read();
    }

    // -1 is accepted only in mode "S" with a single item; otherwise the selection must be at least
    // 0.
    EXPECT_GE(selection, mode == "S" && count == 1 ? -1 : 0);
    EXPECT_LE(selection, count);
    // The divider check runs only when every item fits inside the frame (4 rows lost when titled,
    // 2 when not): 10 titled rows show 6 items, so count must be at most 6.
    if (selection >= 2 && selection < count && count <= rows - (titled ? 4 : 2)) {
      EXPECT_NE(list[static_cast<std::size_t>(selection - 1)], "-") << "a divider chosen";
    }
    expectOutsideUnchanged("after the list");
  }

  void ask() {
    // The prompt is 12 to 52 characters long; the box is 4 columns wider.
    const std::string prompt =
        "Go on? (Y/N)" + std::string(static_cast<std::size_t>(pick(0, 40)), '.');
    const int width = static_cast<int>(prompt.size()) + 4;
    const bool shadow = pick(0, 1) == 1;
    // With a shadow the box must start one row higher, at row 22 at most, and stop 2 columns short
    // of the right edge.
    int row = pick(1, shadow ? 22 : 23);
    int column = pick(1, platform::SCREEN_COLUMNS + 1 - width - (shadow ? 2 : 0));
    const int activeBefore = lib_.state.activeWindow;
    const std::vector<platform::Cell> before = allCells(host_.screen);
    for (int i = pick(0, 5); i > 0; --i) {
      host_.keyboard.scriptKey(randomKey());
    }
    // The 'y' comes last, after up to five random keys.
    host_.keyboard.scriptKey(platform::charKey('y'));
    host_.keyboard.onRead = nullptr;
    char answer = 0;
    windows::GETANS(lib_, prompt, "YyNn", answer, row, column, attribute(),
                    shadow ? 11 : pick(1, 2));
    while (host_.keyboard.keysLeft() > 0) {
      host_.keyboard.read();
    }
    // 27 is the ESC character.
    EXPECT_TRUE(answer == 'Y' || answer == 'N' || answer == 27);
    EXPECT_TRUE(sameCells(before, host_.screen)) << "the answer box leaves nothing behind";
    // The answer box must leave the active window as it found it, as well as the screen.
    EXPECT_EQ(lib_.state.activeWindow, activeBefore);
  }

  // One generator drives every choice, so a seed replays the same stream. It is declared first, so
  // it is ready before the constructor body uses it.
  std::mt19937 random_;
  platform::HeadlessPlatform host_{std::filesystem::temp_directory_path()};
  windows::WindowLibrary lib_{host_.platform};
  std::vector<platform::Cell> original_;
  std::vector<OpenWindow> open_;
  std::vector<bool> covered_;
};

TEST(WindowStream, RandomWindowsListsAndAnswersKeepTheScreen) {
  // Runs 40 seeds of 30 actions each and stops after the first seed that fails; SCOPED_TRACE names
  // that seed in each message.
  for (unsigned seed = 1; seed <= 40 && !::testing::Test::HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Stream(seed).run(30);
  }
}

}  // namespace
