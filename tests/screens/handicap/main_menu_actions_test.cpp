/*
 * Exercises the main-menu actions: the yes/no question box, the monitor-type question and its
 * saved config file, launching the registration program and the notice shown when that fails, the
 * information screens, and quitting. Keys are scripted on the headless keyboard before each call.
 * seen holds the screen as it stood at each key read, so seenAtLastKey shows a dialog as the
 * answer arrived, while host.screen shows what remains afterwards. The last test runs the whole
 * program from start-up, driven only by scripted keys.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "handicap/shell/ask_yes_no.h"
#include "handicap/shell/main_menu.h"
#include "handicap_screen_fixture.h"
#include "screen_driver/screen_library.h"
#include "support/library_screen.h"
#include "support/screen_expect.h"

namespace {

using MainMenuActions = HandicapScreen;

// These attribute bytes identify the monitor type in effect: the menu's normal text uses 0x1F on a
// colour display and 0x0F on a monochrome one.
constexpr std::uint8_t COLOUR_NORMAL = 0x1F;  // bright white on blue
constexpr std::uint8_t MONO_NORMAL = 0x0F;    // bright white on black

}  // namespace

// Y in either case gives 'Y', n gives 'N', and Esc returns 27. Keys that are not answers (Enter,
// x, Down) are read and dropped until an answer arrives. The answer is also stored in
// program.lastAnswer.
TEST_F(MainMenuActions, OnlyYMeansYes) {
  const struct {
    std::vector<platform::Key> keys;
    char answer;
  } cases[] = {
      {{platform::charKey('Y')}, 'Y'},
      {{platform::charKey('y')}, 'Y'},
      {{platform::charKey('n')}, 'N'},
      {{platform::keys::ESC_KEY}, 27},
      {{platform::keys::ENTER_KEY, platform::charKey('x'), platform::keys::DOWN,
        platform::charKey('N')},
       'N'},
  };
  // Every case runs on the same fixture, and a keysLeft of 0 shows that each call read exactly its
  // own keys, so none leak into the next case.
  for (const auto& c : cases) {
    for (const platform::Key key : c.keys) {
      host.keyboard.scriptKey(key);
    }
    EXPECT_EQ(handicap::askYesNo(program, "Do You Want to Quit? (Y/N)", 10), c.answer);
    EXPECT_EQ(program.lastAnswer, c.answer);
    EXPECT_EQ(host.keyboard.keysLeft(), 0U);
  }
}

// The row given to askYesNo is the frame's top row, so the text sits one row lower. The box beeps
// once on opening, and every cell underneath is restored after the answer, which is why the
// "before" snapshot must match the final screen.
TEST_F(MainMenuActions, TheQuestionStandsInABoxCentredOnItsRow) {
  const auto before = allCells(host.screen);
  press({platform::charKey('N')});
  handicap::askYesNo(program, "Do You Want to Quit? (Y/N)", 10);
  const platform::TextScreen& asked = seenAtLastKey();
  // 26 characters: the box is 30 wide from column 27.
  EXPECT_TRUE(rowTextAt(asked, 10, 27, "┌────────────────────────────┐"));
  EXPECT_TRUE(rowTextAt(asked, 11, 27, "│ Do You Want to Quit? (Y/N) │"));
  EXPECT_TRUE(rowTextAt(asked, 12, 27, "└────────────────────────────┘"));
  EXPECT_TRUE(attributeRunAt(asked, 11, 29, 26, 0x70)) << "240 without its blink bit";
  EXPECT_EQ(asked.cell(11, 27).attribute, 240) << "the frame in 16 x 15 + 0";
  EXPECT_EQ(asked.cell(13, 29).attribute, 7) << "the shadow below right";
  EXPECT_EQ(host.sound.beeps, 1) << "the library's signal as the box opens";
  EXPECT_TRUE(sameCells(before, host.screen)) << "the box is gone afterwards";

  press({platform::charKey('N')});
  handicap::askYesNo(program, "Is This Information Correct? (Y/N)", 23);
  EXPECT_TRUE(rowTextAt(seenAtLastKey(), 23, 23, "╔")) << "a double frame low on the screen";
}

// The first key read throws. askYesNo must take its box away and ask again with the frame one row
// higher (rows 9 to 11), so the text lands on row 10 and row 12, the old bottom edge, is left
// blank.
TEST_F(MainMenuActions, AFailureWhileAskingAsksOnceMoreOneRowHigher) {
  const auto before = allCells(host.screen);
  int reads = 0;
  // The first read throws before the screen is recorded, so seen only holds captures taken while
  // the second box was up.
  host.keyboard.onRead = [&](platform::Key) {
    if (++reads == 1) {
      throw std::runtime_error("keyboard failed");
    }
    seen.push_back(host.screen);
  };
  press({platform::charKey('y'), platform::charKey('y')});
  EXPECT_EQ(handicap::askYesNo(program, "Do You Want to Quit? (Y/N)", 10), 'Y');
  EXPECT_TRUE(rowTextAt(seenAtLastKey(), 10, 27, "│ Do You Want to Quit? (Y/N) │"));
  EXPECT_TRUE(rowTextAt(seenAtLastKey(), 12, 27, "        ")) << "the first box was taken away";
  EXPECT_TRUE(sameCells(before, host.screen));

  // A second failure is not caught: the question is never asked a third time.
  host.keyboard.onRead = [](platform::Key) { throw std::runtime_error("keyboard failed"); };
  press({platform::charKey('y'), platform::charKey('y')});
  EXPECT_THROW(handicap::askYesNo(program, "Do You Want to Quit? (Y/N)", 10), std::runtime_error);
}

// Y writes "C" followed by CR LF to the config file and sets colourDisplay straight away; the next
// main menu then draws in 0x1F with border 1. N writes "M" followed by CR LF.
TEST_F(MainMenuActions, ColourMonitorIsWrittenAndShownAtOnce) {
  press({platform::charKey('y')});
  EXPECT_EQ(handicap::askMonitorType(program), handicap::Dialogue::MainMenu);
  EXPECT_EQ(host.files.read(handicap::CONFIG_FILE, 10), "C\r\n");
  EXPECT_TRUE(h.display.colourDisplay);
  EXPECT_TRUE(rowTextAt(seenAtLastKey(), 11, 23, "│ Do you have a color monitor? (Y/N) │"));

  EXPECT_TRUE(stillWaiting([this] { handicap::mainMenu(program); }));
  EXPECT_TRUE(attributeRunAt(host.screen, 17, 1, 80, COLOUR_NORMAL));
  EXPECT_EQ(host.screen.border(), 1);

  press({platform::charKey('N')});
  handicap::askMonitorType(program);
  EXPECT_EQ(host.files.read(handicap::CONFIG_FILE, 10), "M\r\n");
  EXPECT_FALSE(h.display.colourDisplay);
  // This is read straight after askMonitorType, without running the menu again, so askMonitorType
  // itself recolours the screen when the type changes.
  EXPECT_EQ(host.screen.cell(17, 1).attribute, MONO_NORMAL);
}

// A directory standing where the config file should be makes the write fail. Even so, the answer
// sets colourDisplay and the border, and a message box with the {800, 2} tone waits for the space
// key before the menu comes back in colour.
TEST_F(MainMenuActions, AMonitorTypeThatCannotBeSavedStillHoldsForThisRun) {
  std::filesystem::remove(dir.path() / handicap::CONFIG_FILE);
  std::filesystem::create_directory(dir.path() / handicap::CONFIG_FILE);
  press({platform::charKey('Y'), platform::charKey(' ')});
  EXPECT_EQ(handicap::askMonitorType(program), handicap::Dialogue::MainMenu);
  EXPECT_TRUE(h.display.colourDisplay);
  EXPECT_EQ(host.screen.border(), 1);
  const platform::TextScreen& told = seenAtLastKey();
  EXPECT_TRUE(
      rowTextAt(told, 11, 11, "│ " + std::string(handicap::MONITOR_NOT_SAVED_MESSAGE) + " │"));
  EXPECT_EQ(host.sound.tones.back(), (platform::RecordedTone{800, 2}));
  EXPECT_EQ(host.keyboard.keysLeft(), 0U) << "the message waits for a key";

  EXPECT_TRUE(stillWaiting([this] { handicap::mainMenu(program); }));
  EXPECT_EQ(host.screen.cell(17, 1).attribute, COLOUR_NORMAL);
}

// Both failure results, NotFound and CouldNotStart, produce the same beep and the same notice:
// seven lines from column 18 on rows 8 to 14, blank rows 7 and 15 around them, and 0x07 across row
// 8. The notice is closed by the space key.
TEST_F(MainMenuActions, AMissingOrderFormProgramIsReportedInSevenLines) {
  // The launcher record and the beep count are reset for each result, so the checks only see this
  // call.
  for (const platform::LaunchResult result :
       {platform::LaunchResult::NotFound, platform::LaunchResult::CouldNotStart}) {
    host.launcher.result = result;
    host.launcher.launched.clear();
    host.sound.beeps = 0;
    press({platform::charKey(' ')});
    EXPECT_EQ(handicap::openOrderForm(program), handicap::Dialogue::MainMenu);
    EXPECT_EQ(host.launcher.launched, std::vector<std::string>{"enrol"});
    EXPECT_EQ(host.sound.beeps, 1);
    const platform::TextScreen& notice = seenAtLastKey();
    EXPECT_TRUE(rowTextAt(notice, 8, 18, "Could Not Find Registration Form Program.  "));
    EXPECT_TRUE(rowTextAt(notice, 9, 18, "This should be a file called REGISTER.EXE. "));
    EXPECT_TRUE(rowTextAt(notice, 10, 18, "Please Make Sure This File Is On Your Disk  "));
    EXPECT_TRUE(rowTextAt(notice, 11, 18, "Or In the Current Hard Drive Directory.     "));
    EXPECT_TRUE(rowTextAt(notice, 12, 18, "You Can Also Register by Filling In the Form"));
    EXPECT_TRUE(rowTextAt(notice, 13, 18, "At the End of Your Instruction Manual.      "));
    EXPECT_TRUE(rowTextAt(notice, 14, 18, "Strike Any Key To Continue....              "));
    EXPECT_TRUE(rowTextAt(notice, 7, 1, std::string(80, ' ')));
    EXPECT_TRUE(rowTextAt(notice, 15, 1, std::string(80, ' ')));
    EXPECT_TRUE(attributeRunAt(notice, 8, 1, 80, 0x07)) << "light grey on black";
    EXPECT_EQ(host.keyboard.keysLeft(), 0U);
  }
}

// No keys are scripted, so an empty seen proves that openOrderForm returned without reading the
// keyboard.
TEST_F(MainMenuActions, AnOrderFormProgramThatRanLeadsBackToTheMenuAtOnce) {
  host.launcher.result = platform::LaunchResult::Ran;
  EXPECT_EQ(handicap::openOrderForm(program), handicap::Dialogue::MainMenu);
  EXPECT_EQ(host.launcher.launched, std::vector<std::string>{"enrol"});
  EXPECT_EQ(host.sound.beeps, 0);
  EXPECT_TRUE(seen.empty()) << "no key is waited for";
}

// Each of items 4 and 5 has two screens, chosen by monitor type. In the table, the last letter of
// the screen name follows the monitor (m or c) and the letter before it follows the item. Each
// screen hides the cursor and waits for one key.
TEST_F(MainMenuActions, InformationScreensMatchTheMonitorAndWaitForAKey) {
  const struct {
    char item;
    char monitor;
    const char* screen;
  } cases[] = {
      {'4', 'M', "aboutem"}, {'5', 'M', "aboutcm"}, {'4', 'C', "aboutec"}, {'5', 'C', "aboutcc"}};
  for (const auto& c : cases) {
    h.display = handicap::displayFor(std::string(1, c.monitor));
    press({platform::charKey(c.item), platform::charKey(' ')});
    EXPECT_EQ(handicap::mainMenu(program), handicap::Dialogue::MainMenu);
    EXPECT_TRUE(showsScreen(seenAtLastKey(), c.screen)) << c.screen;
    EXPECT_FALSE(seenAtLastKey().cursor().visible);
  }
}

// Item 6 asks whether to quit. Both N and Esc return to the main menu with the three listed horses
// kept, and the question text stands at row 11, column 29.
TEST_F(MainMenuActions, QuittingAnsweredOtherThanYKeepsTheRace) {
  threeHorses();
  for (const platform::Key answer : {platform::charKey('N'), platform::keys::ESC_KEY}) {
    press({platform::charKey('6'), answer});
    EXPECT_EQ(handicap::mainMenu(program), handicap::Dialogue::MainMenu);
    EXPECT_EQ(h.race.header.horseCount, 3);
    EXPECT_TRUE(rowTextAt(seenAtLastKey(), 11, 29, "Do You Want to Quit? (Y/N)"));
  }
}

// Up from item 1 wraps to item 6, Enter chooses it, and y confirms. The program ends with the
// screen blank in 0x07, the cursor visible at row 1, column 1, and border 0.
TEST_F(MainMenuActions, QuittingLeavesABlankLightGreyScreenWithTheCursorHome) {
  press({platform::keys::UP, platform::keys::ENTER_KEY, platform::charKey('y')});
  EXPECT_EQ(handicap::mainMenu(program), handicap::Dialogue::End);
  EXPECT_TRUE(rowTextAt(host.screen, 1, 1, std::string(80, ' ')));
  EXPECT_TRUE(rowTextAt(host.screen, 11, 1, std::string(80, ' ')));
  EXPECT_TRUE(attributeRunAt(host.screen, 25, 1, 80, 0x07));
  EXPECT_EQ(host.screen.cursor().row, 1);
  EXPECT_EQ(host.screen.cursor().column, 1);
  EXPECT_TRUE(host.screen.cursor().visible);
  EXPECT_EQ(host.screen.border(), 0);
}

// The temp directory starts empty, yet after the run the config file holds "M" and CR LF, even
// though no monitor question was answered. Every scripted key is consumed, and the cursor is left
// visible.
TEST(WholeProgram, RunsFromStartUpToTheQuitQuestion) {
  TempDirectory dir;
  platform::HeadlessPlatform host{dir.path()};
  // The title key, "Handicap a Race", "Main Menu", then quit.
  host.keyboard.script({platform::charKey(' '), platform::charKey('1'), platform::charKey('4'),
                        platform::charKey('6'), platform::charKey('Y')});
  handicap::runHandicap(host.platform);
  EXPECT_EQ(host.keyboard.keysLeft(), 0U);
  EXPECT_EQ(host.files.read(handicap::CONFIG_FILE, 10), "M\r\n");
  EXPECT_TRUE(host.screen.cursor().visible);
}
