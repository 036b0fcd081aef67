/*
 * Drives the handicapping menu dialogue on the HandicapScreen fixture. Each test scripts keys,
 * runs the menu, and then checks the dialogue it returns, the screen text and attributes, and the
 * recorded tones. Most tests first build a begun race with three ranked horses through
 * threeHorses(). stillWaiting and runFrom let a test read the screen while the menu still waits
 * for a key, because a used-up script throws ScriptEnded. Refusal boxes are read from the screen
 * kept at the last key, since the menu draws itself again afterwards.
 */
#include "handicap/shell/handicapping_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "handicap/shell/main_menu.h"
#include "handicap_screen_fixture.h"
#include "support/screen_expect.h"

namespace {

using HandicappingMenu = HandicapScreen;

// The single tone expected for a refused Add a Horse; the refusal test clears the tone list first,
// so this must be the only one recorded.
constexpr platform::RecordedTone REFUSAL_TONE{800, 2};

}  // namespace

// Key '1' on the main menu leads here. The menu then runs until the script is used up, so the
// screen is read while it waits: item 1 is highlighted with attribute 0x70 across the 24 columns
// of its row, and below it are the label and horse count set by threeHorses.
TEST_F(HandicappingMenu, ShowsItsItemsUnderTheMainMenusHint) {
  threeHorses();
  press({platform::charKey('1')});
  ASSERT_EQ(handicap::mainMenu(program), handicap::Dialogue::HandicappingMenu);
  EXPECT_TRUE(stillWaiting([this] { handicap::handicappingMenu(program); }));
  EXPECT_TRUE(rowTextAt(host.screen, 7, 31, "HANDICAPPING MENU"));
  EXPECT_TRUE(rowTextAt(host.screen, 8, 19, "Use ARROWS to Select. Hit ENTER to Choose"));
  EXPECT_TRUE(rowTextAt(host.screen, 10, 26, " 1  Start a New Race    "));
  EXPECT_TRUE(rowTextAt(host.screen, 11, 26, " 2  Add a Horse         "));
  EXPECT_TRUE(rowTextAt(host.screen, 12, 26, " 3  View/Update Entries "));
  EXPECT_TRUE(rowTextAt(host.screen, 13, 26, " 4  Main Menu           "));
  EXPECT_TRUE(rowTextAt(host.screen, 14, 26, "                        "));
  EXPECT_TRUE(attributeRunAt(host.screen, 10, 26, 24, 0x70)) << "item 1 highlighted";
  EXPECT_TRUE(rowTextAt(host.screen, 17, 23, "Current Race: 01/15/91 5 SARATOGA"));
  EXPECT_TRUE(rowTextAt(host.screen, 18, 30, "Number of Horses: 3"));
}

// Each case scripts its keys and calls the menu once. '1' needs a following 'y' to confirm the new
// race. The count is checked after every case, so none of these paths changes the horse list
// inside the menu itself, the confirmed new race included.
TEST_F(HandicappingMenu, ItemsLeadOn) {
  threeHorses();
  const struct {
    std::vector<platform::Key> keys;
    handicap::Dialogue next;
  } cases[] = {
      {{platform::charKey('2')}, handicap::Dialogue::EnterNewHorse},
      {{platform::charKey('3')}, handicap::Dialogue::RankingsBrowser},
      {{platform::charKey('4')}, handicap::Dialogue::MainMenu},
      {{platform::charKey('1'), platform::charKey('y')}, handicap::Dialogue::EnterRace},
  };
  for (const auto& c : cases) {
    for (const platform::Key key : c.keys) {
      host.keyboard.scriptKey(key);
    }
    EXPECT_EQ(handicap::handicappingMenu(program), c.next);
    EXPECT_EQ(h.race.header.horseCount, 3);
  }
}

// Both 'N' and ESC decline. The question is read as it stood when the answer key was taken, and by
// the time the script runs out the menu has been drawn again.
TEST_F(HandicappingMenu, ANewRaceDeclinedKeepsTheRace) {
  threeHorses();
  for (const platform::Key answer : {platform::charKey('N'), platform::keys::ESC_KEY}) {
    press({platform::charKey('1'), answer});
    EXPECT_TRUE(stillWaiting([this] { handicap::handicappingMenu(program); }));
    EXPECT_TRUE(rowTextAt(seenAtLastKey(), 13, 30, "Start a New Race? (Y/N)"));
    EXPECT_TRUE(rowTextAt(host.screen, 7, 31, "HANDICAPPING MENU")) << "the menu again";
    EXPECT_EQ(h.race.header.horseCount, 3);
    EXPECT_EQ(h.race.header.raceLabel, "01/15/91 5 SARATOGA");
  }
}

// Both cases pick item 2 with DOWN and ENTER and dismiss the box with a space. beginRace sets the
// count back to 0 on each pass, so the second case starts from an empty list before adding 16
// horses.
TEST_F(HandicappingMenu, AddingAHorseIsRefusedWithoutARaceAndOnAFullList) {
  const struct {
    int horses;
    std::string_view message;
  } cases[] = {{0, handicap::NO_RACE_MESSAGE}, {16, handicap::LIST_FULL_MESSAGE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.horses);
    beginRace();
    for (int i = 0; i < c.horses; ++i) {
      listHorse(" HORSE " + std::to_string(i + 1), 200 + i);
    }
    host.sound.tones.clear();
    press({platform::keys::DOWN, platform::keys::ENTER_KEY, platform::charKey(' ')});
    // Only the menu itself is entered: the refusal never reaches the horse entry dialogue, and the
    // script ends while the menu waits again.
    const std::vector<handicap::Dialogue> entered = runFrom(handicap::Dialogue::HandicappingMenu);
    EXPECT_EQ(entered, std::vector<handicap::Dialogue>{handicap::Dialogue::HandicappingMenu})
        << "no horse entry";
    EXPECT_EQ(h.race.header.horseCount, c.horses);
    EXPECT_EQ(host.sound.tones, std::vector<platform::RecordedTone>{REFUSAL_TONE});
    const platform::TextScreen& refused = seenAtLastKey();
    // The box is the message plus a border character and a space on each side. A 20-character
    // message, for example, spans 24 columns, 20 to 43, with the bottom-right corner (character
    // 217) at row 12, column 43.
    const int width = static_cast<int>(c.message.size()) + 4;
    EXPECT_TRUE(rowTextAt(refused, 10, 20, "┌"));
    EXPECT_TRUE(rowTextAt(refused, 11, 20, "│ " + std::string(c.message) + " │"));
    EXPECT_TRUE(attributeRunAt(refused, 11, 20, width, 112));
    EXPECT_EQ(refused.cell(12, 20 + width - 1).character, 217) << "3 rows";
    EXPECT_TRUE(rowTextAt(host.screen, 11, 26, " 2  Add a Horse")) << "the menu again";
  }
}

// The fixture's start-up has begun no race, so choosing the rankings from an empty list goes into
// the browser and straight back to the menu, with no tone and no beep.
TEST_F(HandicappingMenu, TheRankingsOfAnEmptyListLeadBackWithoutAMessage) {
  press({platform::charKey('3')});
  EXPECT_EQ(runFrom(handicap::Dialogue::HandicappingMenu),
            (std::vector<handicap::Dialogue>{handicap::Dialogue::HandicappingMenu,
                                             handicap::Dialogue::RankingsBrowser,
                                             handicap::Dialogue::HandicappingMenu}));
  EXPECT_TRUE(host.sound.tones.empty());
  EXPECT_EQ(host.sound.beeps, 0);
}
