#include "platform/terminal/screen_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/screen_routines.h"
#include "platform/terminal/terminal_description.h"
#include "virtual_terminal.h"

namespace {

// A grid on its way to a terminal of a given size, through the writer, with a
// virtual terminal standing in for the real one.
struct WriterFixture {
  explicit WriterFixture(int rows = platform::SCREEN_ROWS, int columns = platform::SCREEN_COLUMNS,
                         VirtualTerminal::Wrap wrap = VirtualTerminal::Wrap::Deferred,
                         platform::WriterSettings writerSettings = {},
                         VirtualTerminal::Erase erase = VirtualTerminal::Erase::CurrentBackground)
      : settings(writerSettings), terminal(rows, columns, wrap, erase) {
    platform::forgetShownScreen(shown, rows, columns);
  }

  std::string flush() {
    std::string out;
    platform::renderScreen(out, shown, screen, settings);
    terminal.feed(out);
    return out;
  }

  // The terminal shows exactly the grid, in the styles of its attributes; a blank
  // may have any foreground, which nobody can see.
  void expectTerminalShowsGrid() const {
    for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
      for (int column = 1; column <= platform::SCREEN_COLUMNS; ++column) {
        const platform::Cell& cell = screen.cell(row, column);
        const auto& shownCell = terminal.cell(row, column);
        const std::string_view glyph = platform::cp437ToUtf8(cell.character);
        const platform::TerminalStyle style = platform::styleOf(cell.attribute, settings.colours);
        const bool looksRight =
            shownCell.glyph == glyph &&
            (shownCell.style == style || (glyph == " " && drawsBlankAlike(shownCell.style, style)));
        ASSERT_TRUE(looksRight) << "row " << row << " column " << column << ": \""
                                << shownCell.glyph << "\" "
                                << testing::PrintToString(shownCell.style) << " for \"" << glyph
                                << "\" " << testing::PrintToString(style);
      }
    }
    EXPECT_FALSE(terminal.leanedOnWrap);
    EXPECT_EQ(terminal.unexpected, "");
  }

  platform::TextScreen screen;
  platform::ShownScreen shown;
  platform::WriterSettings settings;
  VirtualTerminal terminal;
};

// What the writer is told about the terminal types it meets most; a test below
// checks these against the terminal descriptions.
struct TerminalProfile {
  const char* term;
  platform::ColourCapability colours;
  bool backgroundColourErase;
};

constexpr TerminalProfile PROFILES[] = {
    {"xterm-256color", platform::ColourCapability::Colours256, true},
    {"linux", platform::ColourCapability::Colours8, true},
    {"screen", platform::ColourCapability::Colours16, false},
    {"tmux-256color", platform::ColourCapability::Colours256, false},
    {"vt100", platform::ColourCapability::Mono, false},
};

platform::WriterSettings settingsFor(const TerminalProfile& profile) {
  platform::WriterSettings settings;
  settings.colours = profile.colours;
  settings.backgroundColourErase = profile.backgroundColourErase;
  return settings;
}

// Terminals without background colour erase differ in what an erase fills with:
// some take the current background all the same. The writer must be right on both.
std::vector<VirtualTerminal::Erase> eraseBehaviours(const TerminalProfile& profile) {
  if (profile.backgroundColourErase) {
    return {VirtualTerminal::Erase::CurrentBackground};
  }
  return {VirtualTerminal::Erase::DefaultBackground, VirtualTerminal::Erase::CurrentBackground};
}

// Runs a test on a fresh fixture for the terminal type, once for each way its
// erases may fill.
void onEachEraseOf(std::string_view term, const std::function<void(WriterFixture&)>& test) {
  const TerminalProfile& profile =
      *std::find_if(std::begin(PROFILES), std::end(PROFILES),
                    [term](const TerminalProfile& p) { return term == p.term; });
  for (const auto erase : eraseBehaviours(profile)) {
    WriterFixture f(platform::SCREEN_ROWS, platform::SCREEN_COLUMNS,
                    VirtualTerminal::Wrap::Deferred, settingsFor(profile), erase);
    SCOPED_TRACE(profile.term);
    test(f);
  }
}

// A coloured screen with a form field, as the dialogues draw them.
void drawForm(platform::TextScreen& screen) {
  screen.setColours(15, 1);
  screen.clear();
  screen.moveCursor(3, 10);
  screen.writeText("Track Name:");
  screen.setColours(0, 7);
  screen.moveCursor(3, 22);
  screen.writeText("            ");
  screen.moveCursor(3, 22);
}

TEST(ScreenWriter, FirstFlushDrawsTheWholeGridAndItsCursor) {
  WriterFixture f;
  drawForm(f.screen);
  f.flush();
  f.expectTerminalShowsGrid();
  EXPECT_EQ(f.terminal.cursorRow(), 3);
  EXPECT_EQ(f.terminal.cursorColumn(), 22);
  EXPECT_TRUE(f.terminal.cursorVisible);
}

TEST(ScreenWriter, UnchangedScreenSendsNothing) {
  WriterFixture f;
  drawForm(f.screen);
  f.flush();
  EXPECT_EQ(f.flush(), "");
}

// Typing into a coloured field and moving along it, a key at a time.
TEST(ScreenWriter, KeysInAFieldCostAboutAByteEach) {
  struct Step {
    const char* key;
    void (*apply)(platform::TextScreen&);
    const char* expected;
  };
  const Step steps[] = {
      // The first character also brings the field's colours (the last cell drawn
      // had the screen's); the next ones are the character alone.
      {"S", [](platform::TextScreen& s) { s.writeText("S"); }, "\x1b[30;47mS"},
      {"a", [](platform::TextScreen& s) { s.writeText("a"); }, "a"},
      // A blank over a blank changes no cell: rewriting it moves the cursor on.
      {"blank", [](platform::TextScreen& s) { s.writeText(" "); }, " "},
      {"Left", [](platform::TextScreen& s) { s.moveCursor(3, 24); }, "\b"},
      {"Right", [](platform::TextScreen& s) { s.moveCursor(3, 25); }, " "},
      {"Right again", [](platform::TextScreen& s) { s.moveCursor(3, 26); }, " "},
      {"Home", [](platform::TextScreen& s) { s.moveCursor(3, 22); }, "\x1b[4D"},
      {"End", [](platform::TextScreen& s) { s.moveCursor(3, 33); }, "\x1b[33G"},
  };
  WriterFixture f;
  drawForm(f.screen);
  f.flush();
  for (const Step& step : steps) {
    step.apply(f.screen);
    EXPECT_EQ(f.flush(), step.expected) << step.key;
  }
  f.expectTerminalShowsGrid();
}

TEST(ScreenWriter, BlanksThatLookTheSameAreNotSent) {
  WriterFixture f;
  drawForm(f.screen);
  f.flush();
  // A blank line in other foregrounds on the same background: nothing to see.
  f.screen.setColours(14, 1);
  f.screen.moveCursor(25, 1);
  f.screen.writeText(std::string(78, ' '));
  f.screen.moveCursor(3, 22);
  EXPECT_EQ(f.flush(), "");
  // A new background shows.
  f.screen.setAttribute(25, 5, 0x40);
  EXPECT_EQ(f.flush(), "\x1b[25;5H\x1b[30;41m \x1b[3;22H");
  f.expectTerminalShowsGrid();
}

TEST(ScreenWriter, ChangedCellElsewhereAddsOnlyTheMovesAndTheStyle) {
  WriterFixture f;
  drawForm(f.screen);
  f.flush();
  f.screen.setCell(10, 40, platform::Cell{'X', f.screen.cell(10, 40).attribute});
  // To the cell, the character (the style of the last cell drawn is still set), back
  // to the field.
  EXPECT_EQ(f.flush(), "\x1b[10;40HX\x1b[3;22H");
  f.screen.setCell(10, 41, platform::Cell{'Y', 0x1E});
  EXPECT_EQ(f.flush(), "\x1b[10;41H\x1b[93mY\x1b[3;22H");
  f.expectTerminalShowsGrid();
}

TEST(ScreenWriter, NearbyUnchangedCellsAreRewrittenWhenThatIsShorterThanAMove) {
  WriterFixture f;
  f.screen.moveCursor(5, 1);
  f.screen.writeText("abcdef");
  f.screen.showCursor(false);
  f.flush();
  f.screen.setCell(5, 2, platform::Cell{'B', 0x07});
  f.screen.setCell(5, 4, platform::Cell{'D', 0x07});
  // "\x1b[C" would take 3 bytes; "c" takes 1.
  EXPECT_EQ(f.flush(), "\x1b[5;2HBcD");
}

TEST(ScreenWriter, CellAfterTheLastColumnIsAddressedExplicitly) {
  for (const auto wrap : {VirtualTerminal::Wrap::Deferred, VirtualTerminal::Wrap::Immediate}) {
    WriterFixture f(platform::SCREEN_ROWS, platform::SCREEN_COLUMNS, wrap);
    f.screen.showCursor(false);
    f.flush();
    f.screen.setCell(4, 80, platform::Cell{'x', 0x07});
    f.screen.setCell(5, 1, platform::Cell{'y', 0x07});
    const std::string out = f.flush();
    EXPECT_NE(out.find("x\x1b[5H"), std::string::npos) << out;
    f.expectTerminalShowsGrid();
  }
}

TEST(ScreenWriter, StylesFollowTheCapability) {
  platform::WriterSettings eight;
  eight.colours = platform::ColourCapability::Colours8;
  WriterFixture f(platform::SCREEN_ROWS, platform::SCREEN_COLUMNS, VirtualTerminal::Wrap::Deferred,
                  eight);
  drawForm(f.screen);
  const std::string out = f.flush();
  EXPECT_NE(out.find("\x1b[1;37;44m"), std::string::npos) << out;  // bright white: bold
  f.expectTerminalShowsGrid();
}

TEST(ScreenWriter, NothingIsSentWhileTheDisplayIsOffThenAllChangesAtOnce) {
  WriterFixture f;
  f.flush();
  f.screen.setDisplayEnabled(false);
  drawForm(f.screen);
  EXPECT_EQ(f.flush(), "");
  f.screen.setDisplayEnabled(true);
  EXPECT_NE(f.flush(), "");
  f.expectTerminalShowsGrid();
}

TEST(ScreenWriter, CursorHidingAndShapeAreSentOnlyWhenTheyChange) {
  platform::WriterSettings shapes;
  shapes.cursorShapes = true;
  WriterFixture f(platform::SCREEN_ROWS, platform::SCREEN_COLUMNS, VirtualTerminal::Wrap::Deferred,
                  shapes);
  f.flush();
  EXPECT_EQ(f.terminal.cursorShape, 3);  // the underline of scan lines 6-7, blinking
  f.screen.setCursorShape(0, 7);
  EXPECT_EQ(f.flush(), "\x1b[1 q");
  f.screen.showCursor(false);
  EXPECT_EQ(f.flush(), "\x1b[?25l");
  EXPECT_EQ(f.flush(), "");
  f.screen.showCursor(true);
  f.flush();
  EXPECT_TRUE(f.terminal.cursorVisible);
  EXPECT_EQ(f.terminal.cursorShape, 1);
}

TEST(ScreenWriter, CursorBehindTheLastCellStaysOnIt) {
  WriterFixture f;
  f.screen.moveCursor(platform::SCREEN_ROWS, 1);
  f.screen.writeText(std::string(80, '-'));  // the cursor ends past column 80
  f.flush();
  EXPECT_EQ(f.terminal.cursorRow(), 25);
  EXPECT_EQ(f.terminal.cursorColumn(), 80);
  EXPECT_TRUE(f.terminal.cursorVisible);
}

TEST(ScreenWriter, CursorOutsideTheGridIsHidden) {
  WriterFixture f;
  f.screen.moveCursor(26, 1);
  f.flush();
  EXPECT_FALSE(f.terminal.cursorVisible);
}

TEST(ScreenWriter, LargerTerminalHasTheBorderColourAroundTheGrid) {
  for (const bool erase : {true, false}) {
    platform::WriterSettings settings;
    settings.backgroundColourErase = erase;
    WriterFixture f(30, 100, VirtualTerminal::Wrap::Deferred, settings);
    f.screen.setBorder(1);
    drawForm(f.screen);
    f.flush();
    f.expectTerminalShowsGrid();
    for (const auto& [row, column] : {std::pair{1, 81}, {25, 100}, {26, 1}, {30, 100}}) {
      EXPECT_EQ(f.terminal.cell(row, column).style.background, 44)
          << "erase " << erase << " row " << row << " column " << column;
    }
    // A new border colour repaints only the outside.
    f.screen.setBorder(4);
    f.flush();
    EXPECT_EQ(f.terminal.cell(30, 100).style.background, 41);
    EXPECT_EQ(f.terminal.cell(1, 81).style.background, 41);
    f.expectTerminalShowsGrid();
  }
}

TEST(ScreenWriter, SmallTerminalShowsANoticeUntilItIsLargeEnough) {
  WriterFixture f(20, 60);
  drawForm(f.screen);
  const std::string notice = f.flush();
  EXPECT_NE(notice.find("Please enlarge the terminal to 80 x 25"), std::string::npos);
  EXPECT_NE(notice.find("(now 60 x 20)"), std::string::npos);
  EXPECT_FALSE(f.terminal.cursorVisible);
  EXPECT_EQ(f.flush(), "");  // the notice stands until the size changes

  WriterFixture grown;
  grown.screen = f.screen;
  grown.shown = f.shown;
  platform::forgetShownScreen(grown.shown, 25, 80);
  grown.flush();
  grown.expectTerminalShowsGrid();
}

TEST(ScreenWriter, NoticeIsCutToAVeryNarrowTerminal) {
  WriterFixture f(3, 10);
  const std::string notice = f.flush();
  EXPECT_NE(notice.find("Please enl"), std::string::npos);
  EXPECT_EQ(notice.find("Please enla"), std::string::npos);
  EXPECT_EQ(f.terminal.unexpected, "");
}

TEST(ScreenWriter, WithoutUnicodeFramesUseAsciiLookAlikes) {
  platform::WriterSettings ascii;
  ascii.unicode = false;
  WriterFixture f(platform::SCREEN_ROWS, platform::SCREEN_COLUMNS, VirtualTerminal::Wrap::Deferred,
                  ascii);
  f.flush();
  f.screen.moveCursor(2, 2);
  f.screen.writeText("\xc9\xcd\xbb");
  EXPECT_NE(f.flush().find("+-+"), std::string::npos);
}

// A message on the bottom row, then the row blanked again: where an erase keeps the
// row's colour it is erased, elsewhere the blanks are written.
TEST(ScreenWriter, RowEndsAreErasedWhereTheTerminalKeepsTheirColour) {
  struct Case {
    const char* term;
    std::string expected;
  };
  const Case cases[] = {
      {"xterm-256color", "\x1b[25H\x1b[97;44m\x1b[K\x1b[3;22H"},
      {"linux", "\x1b[25H\x1b[1;37;44m\x1b[K\x1b[3;22H"},
      {"screen", "\x1b[25H\x1b[97;44m" + std::string(78, ' ') + "\x1b[3;22H"},
      {"tmux-256color", "\x1b[25H\x1b[97;44m" + std::string(78, ' ') + "\x1b[3;22H"},
      // No colours: the blanks are in the default colours, which any erase gives.
      {"vt100", "\x1b[25H\x1b[0;1m\x1b[K\x1b[3;22H"},
  };
  for (const Case& c : cases) {
    onEachEraseOf(c.term, [&c](WriterFixture& f) {
      drawForm(f.screen);
      f.flush();
      platform::showMessageLine(f.screen, platform::MESSAGE_ROW, 0, 7, "Enter a track name");
      f.screen.moveCursor(3, 22);
      f.flush();
      f.screen.setColours(15, 1);
      f.screen.moveCursor(platform::MESSAGE_ROW, 1);
      f.screen.writeText(platform::blankLine);
      f.screen.moveCursor(3, 22);
      EXPECT_EQ(f.flush(), c.expected);
      f.expectTerminalShowsGrid();
    });
  }
}

// A screen that differs in most cells: where an erase gives the colour most blanks
// have, the screen is cleared to it and only the rest is written.
TEST(ScreenWriter, NewScreenIsClearedToItsCommonBlankWhereAnEraseCanGiveIt) {
  struct Case {
    const char* term;
    std::size_t firstScreen;  // bytes
    std::size_t nextScreen;
    bool clears;  // the next screen starts with an erase
  };
  const Case cases[] = {
      // A clear in the screen's colours, the caption, the field.
      {"xterm-256color", 64, 980, true},
      {"linux", 68, 980, true},
      // Every cell, with a move at the start of each row.
      {"screen", 2160, 2131, false},
      {"tmux-256color", 2160, 2131, false},
      {"vt100", 58, 976, true},
  };
  for (const Case& c : cases) {
    onEachEraseOf(c.term, [&c](WriterFixture& f) {
      drawForm(f.screen);
      EXPECT_EQ(f.flush().size(), c.firstScreen);
      f.expectTerminalShowsGrid();
      // Lines on a black screen: 888 characters.
      f.screen.setColours(7, 0);
      f.screen.clear();
      for (int row = 2; row <= 24; row += 2) {
        f.screen.moveCursor(row, 3);
        f.screen.writeText(std::string(74, '-'));
      }
      const std::string next = f.flush();
      EXPECT_EQ(next.size(), c.nextScreen);
      EXPECT_EQ(next.find("\x1b[2J") != std::string::npos, c.clears);
      f.expectTerminalShowsGrid();
    });
  }
}

// Random drawing, flushed now and then: whatever the changes, every terminal ends
// up showing the grid, and none is ever asked to wrap.
TEST(ScreenWriter, TerminalAlwaysEndsUpShowingTheGrid) {
  for (const TerminalProfile& profile : PROFILES) {
    for (const auto erase : eraseBehaviours(profile)) {
      for (const auto wrap : {VirtualTerminal::Wrap::Deferred, VirtualTerminal::Wrap::Immediate}) {
        WriterFixture f(platform::SCREEN_ROWS, platform::SCREEN_COLUMNS, wrap, settingsFor(profile),
                        erase);
        std::mt19937 random(42);
        auto pick = [&random](int low, int high) {
          return std::uniform_int_distribution<int>(low, high)(random);
        };
        for (int round = 0; round < 50; ++round) {
          switch (pick(0, 9)) {
            case 0:  // a new screen
              f.screen.setColours(pick(0, 15), pick(0, 7));
              f.screen.clear();
              break;
            case 1:  // a row blanked from some column on
              f.screen.setColours(pick(0, 31), pick(0, 7));
              f.screen.moveCursor(pick(1, platform::SCREEN_ROWS),
                                  pick(1, platform::SCREEN_COLUMNS));
              f.screen.writeText(std::string(static_cast<std::size_t>(pick(1, 80)), ' '));
              break;
            default:
              break;
          }
          const int changes = pick(1, 40);
          for (int i = 0; i < changes; ++i) {
            f.screen.setCell(
                pick(1, platform::SCREEN_ROWS), pick(1, platform::SCREEN_COLUMNS),
                platform::Cell{static_cast<std::uint8_t>(pick(0, 3) == 0 ? ' ' : pick(0, 255)),
                               static_cast<std::uint8_t>(pick(0, 255))});
          }
          f.screen.moveCursor(pick(1, platform::SCREEN_ROWS), pick(1, platform::SCREEN_COLUMNS));
          f.flush();
          ASSERT_NO_FATAL_FAILURE(f.expectTerminalShowsGrid())
              << profile.term << " round " << round;
          ASSERT_EQ(f.terminal.cursorRow(), f.screen.cursor().row);
          ASSERT_EQ(f.terminal.cursorColumn(), f.screen.cursor().column);
        }
      }
    }
  }
}

// The profiles above are what the terminal descriptions say.
TEST(ScreenWriter, ProfilesMatchTheTerminalDescriptions) {
  for (const TerminalProfile& profile : PROFILES) {
    const platform::TerminalDescription description = platform::describeTerminal(profile.term, -1);
    ASSERT_EQ(description.problem, "") << profile.term;
    EXPECT_EQ(description.backgroundColourErase, profile.backgroundColourErase) << profile.term;
    EXPECT_EQ(platform::colourCapability(profile.term, "", description.colours), profile.colours)
        << profile.term;
  }
}

}  // namespace
