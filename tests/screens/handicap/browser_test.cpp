/*
 * Checks the horse rankings browser on three listed horses: the framed list drawn in window two,
 * moving the bar and choosing a horse, and the entry menu that opens on a chosen horse. Deleting a
 * horse asks first, takes it out and ranks the rest again. `program.selectedSlot` carries the
 * chosen slot between visits, and the browser returns the next `Dialogue`. Each test scripts keys
 * with `press`, then calls `rankingsBrowser` directly or through `runFrom`. `stillWaiting` and
 * `seenAtLastKey` are used to inspect the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "handicap/shell/rankings_browser.h"
#include "handicap_screen_fixture.h"
#include "support/screen_expect.h"

namespace {

constexpr std::uint8_t MONO_LIST = 15;
constexpr std::uint8_t COLOUR_LIST = 31;
// `BAR` and `ENTRY_MENU` hold the same value, so the bar colour cannot be told from the entry menu
// body by attribute alone.
constexpr std::uint8_t BAR = 0x70;
constexpr std::uint8_t ENTRY_MENU = 112;

struct Browser : HandicapScreen {
  void SetUp() override {
    HandicapScreen::SetUp();
    threeHorses();
  }

  // The list item (1..3) the bar stands on, rows 6 to 8.
  int barItem(const platform::TextScreen& screen) const {
    int found = 0;
    for (int item = 1; item <= h.race.header.horseCount; ++item) {
      if (screen.cell(5 + item, 3).attribute == BAR) {
        found = item;
      }
    }
    return found;
  }
};

}  // namespace

TEST_F(Browser, ListsTheRankedHorsesInWindowTwo) {
  EXPECT_TRUE(stillWaiting([this] { handicap::rankingsBrowser(program); }));
  const platform::TextScreen& s = host.screen;
  // The title names the course, date and race number from the race header. The frame, header,
  // divider and three entries follow on rows 3 to 9, and row 10 is blank.
  EXPECT_TRUE(rowTextAt(s, 2, 19, "Horse Rankings for SARATOGA 01/15/91 No. 5"));
  EXPECT_EQ(s.cell(3, 1).character, 218) << "a single frame from row 3";
  EXPECT_EQ(s.cell(3, 80).character, 191);
  EXPECT_TRUE(rowTextAt(s, 4, 1, "│" + std::string(handicap::RANKING_COLUMN_HEADER)));
  EXPECT_EQ(s.cell(5, 1).character, 195) << "the divider under the header";
  EXPECT_EQ(s.cell(5, 80).character, 180);
  EXPECT_TRUE(rowTextAt(s, 6, 2, "» FIRST                        250-200    2-1"));
  EXPECT_TRUE(rowTextAt(s, 7, 2, "  SECOND                       240-200    3-1"));
  EXPECT_TRUE(rowTextAt(s, 8, 2, "  THIRD                        230-200    4-1"));
  EXPECT_EQ(s.cell(9, 1).character, 192) << "the bottom frame on row 3 + 3 + 6";
  EXPECT_EQ(s.cell(9, 80).character, 217);
  EXPECT_TRUE(rowTextAt(s, 10, 1, std::string(80, ' ')));
  EXPECT_TRUE(rowTextAt(s, 23, 12, "Use Cursor, PgUP, PgDn, Home and End to Move Highlight."));
  EXPECT_TRUE(rowTextAt(s, 24, 11, "Hit ENTER to Select Horse. Hit ESC for Handicapping Menu."));
  EXPECT_TRUE(attributeRunAt(s, 4, 1, 80, MONO_LIST));
  // The bar starts on the first item and covers the 78 columns inside the frame. The other items
  // keep the list colour.
  EXPECT_TRUE(attributeRunAt(s, 6, 2, 78, BAR));
  EXPECT_TRUE(attributeRunAt(s, 7, 2, 78, MONO_LIST));
  EXPECT_EQ(s.border(), 0);
}

TEST_F(Browser, TheColourListIsBrightWhiteOnBlue) {
  h.display = handicap::displayFor("C");
  EXPECT_TRUE(stillWaiting([this] { handicap::rankingsBrowser(program); }));
  EXPECT_TRUE(attributeRunAt(host.screen, 7, 1, 80, COLOUR_LIST));
  EXPECT_EQ(host.screen.border(), 0);
}

TEST_F(Browser, EscLeadsBackToTheHandicappingMenu) {
  // Esc resets the chosen slot to 0 whatever it held before.
  program.selectedSlot = 2;
  press({platform::keys::ESC_KEY});
  EXPECT_EQ(handicap::rankingsBrowser(program), handicap::Dialogue::HandicappingMenu);
  EXPECT_EQ(program.selectedSlot, 0);
}

TEST_F(Browser, AChosenHorseOpensItsEntryMenu) {
  // Down then Enter chooses the second horse, so slot 2, and the entry menu is drawn over the
  // list.
  press({platform::keys::DOWN, platform::keys::ENTER_KEY});
  EXPECT_TRUE(stillWaiting([this] { handicap::rankingsBrowser(program); }));
  EXPECT_EQ(program.selectedSlot, 2);
  const platform::TextScreen& s = host.screen;
  EXPECT_EQ(s.cell(8, 40).character, 201) << "a double frame from row 8, column 40";
  EXPECT_EQ(s.cell(8, 69).character, 187);
  // All 29 characters of the name: too long to be centred, cut to the 28 inside.
  EXPECT_TRUE(rowTextAt(s, 9, 40, "║ SECOND                     ║"));
  EXPECT_TRUE(rowTextAt(s, 11, 41, " View/Update Entry"));
  EXPECT_TRUE(rowTextAt(s, 12, 41, " Delete Entry"));
  EXPECT_TRUE(rowTextAt(s, 13, 41, " Return to Menu"));
  EXPECT_EQ(s.cell(16, 40).character, 200) << "9 rows";
  // The menu rows use the entry-menu colour, the bar is on the first item, and a shadow falls
  // below and to the left.
  EXPECT_TRUE(attributeRunAt(s, 12, 40, 30, ENTRY_MENU));
  EXPECT_EQ(s.cell(11, 41).attribute, 0x07) << "the bar on the first item";
  EXPECT_EQ(s.cell(12, 38).attribute, 7) << "the shadow below left";
}

TEST_F(Browser, TheEntryMenuChoosesByFirstLetter) {
  const struct {
    platform::Key key;
    handicap::Dialogue next;
  } cases[] = {
      {platform::charKey('r'), handicap::Dialogue::HandicappingMenu},
      {platform::charKey('V'), handicap::Dialogue::UpdateHorse},
      {platform::keys::ESC_KEY, handicap::Dialogue::RankingsBrowser},
  };
  for (const auto& c : cases) {
    program.selectedSlot = 0;
    // Two Downs choose slot 3. Each answer leaves the slot chosen and keeps all three horses: 'r'
    // returns to the menu, 'V' opens the update, and Esc returns to the browser.
    press({platform::keys::DOWN, platform::keys::DOWN, platform::keys::ENTER_KEY, c.key});
    EXPECT_EQ(handicap::rankingsBrowser(program), c.next);
    EXPECT_EQ(program.selectedSlot, 3);
    EXPECT_EQ(h.race.header.horseCount, 3);
  }
}

TEST_F(Browser, VBelowTheBarOnlySignals) {
  // END moves the menu bar to its last item, "Return to Menu". 'V' names an item above the bar, so
  // it only beeps. Enter then takes the item under the bar.
  press({platform::keys::ENTER_KEY, platform::keys::END, platform::charKey('V'),
         platform::keys::ENTER_KEY});
  EXPECT_EQ(handicap::rankingsBrowser(program), handicap::Dialogue::HandicappingMenu);
  EXPECT_EQ(host.sound.beeps, 1);
}

TEST_F(Browser, DeletingAsksWithTheNameAndTakesTheHorseOut) {
  press({platform::keys::DOWN, platform::keys::ENTER_KEY, platform::charKey('d'),
         platform::charKey('y')});
  // The browser returns itself after a delete, so the next visit redraws the shorter list.
  EXPECT_EQ(handicap::rankingsBrowser(program), handicap::Dialogue::RankingsBrowser);
  // "Delete  SECOND (Y/N)": the name keeps its leading blank.
  EXPECT_TRUE(rowTextAt(seenAtLastKey(), 19, 30, "│ Delete  SECOND (Y/N) │"));
  ASSERT_EQ(h.race.header.horseCount, 2);
  EXPECT_EQ(h.race.rankingLine[1].substr(0, 6), " FIRST");
  EXPECT_EQ(h.race.rankingLine[2].substr(0, 6), " THIRD");
  // The remaining horses are ranked again, so their odds change from 2-1 and 4-1.
  EXPECT_EQ(h.race.slotOdds[1], " 7-5") << "ranked again: 250 and 230";
  EXPECT_EQ(h.race.slotOdds[2], " 5-2");

  EXPECT_TRUE(stillWaiting([this] { handicap::rankingsBrowser(program); }));
  // The chosen slot is not moved by the delete, so on the next visit the bar is on whichever horse
  // now fills slot 2.
  EXPECT_EQ(barItem(host.screen), 2) << "the bar stays on slot 2, now another horse";
  EXPECT_TRUE(rowTextAt(host.screen, 7, 2, "» THIRD"));
}

TEST_F(Browser, AnythingButYKeepsTheHorseAndItsPlace) {
  // Both an 'N' and Esc at the question keep the horse, and the next visit puts the bar back on
  // its slot.
  for (const platform::Key answer : {platform::charKey('N'), platform::keys::ESC_KEY}) {
    program.selectedSlot = 0;
    press({platform::keys::DOWN, platform::keys::ENTER_KEY, platform::charKey('D'), answer});
    EXPECT_EQ(handicap::rankingsBrowser(program), handicap::Dialogue::RankingsBrowser);
    EXPECT_EQ(h.race.header.horseCount, 3);
    EXPECT_TRUE(stillWaiting([this] { handicap::rankingsBrowser(program); }));
    EXPECT_EQ(barItem(host.screen), 2);
  }
}

TEST_F(Browser, TheChosenSlotIsKeptBetweenVisits) {
  // END chooses the last horse. The slot it leaves behind puts the bar on item 3 at the next
  // visit.
  press({platform::keys::END, platform::keys::ENTER_KEY, platform::charKey('V')});
  EXPECT_EQ(handicap::rankingsBrowser(program), handicap::Dialogue::UpdateHorse);
  EXPECT_EQ(program.selectedSlot, 3);
  EXPECT_TRUE(stillWaiting([this] { handicap::rankingsBrowser(program); }));
  EXPECT_EQ(barItem(host.screen), 3);
  EXPECT_TRUE(rowTextAt(host.screen, 8, 2, "» THIRD"));
}

TEST_F(Browser, DeletingTheOnlyHorseLeadsToTheMenuWithTheRaceStillNamed) {
  // The horse count is zeroed before one horse is listed and ranked, so the race holds just that
  // horse.
  h.race.header.horseCount = 0;
  listHorse(" LONE STAR", 210);
  rank();
  press({platform::keys::ENTER_KEY, platform::charKey('D'), platform::charKey('Y')});
  // The first visit deletes the horse and returns to the browser. The second finds no horses and
  // goes to the handicapping menu, which still shows the race.
  EXPECT_EQ(runFrom(handicap::Dialogue::RankingsBrowser),
            (std::vector<handicap::Dialogue>{handicap::Dialogue::RankingsBrowser,
                                             handicap::Dialogue::RankingsBrowser,
                                             handicap::Dialogue::HandicappingMenu}));
  EXPECT_EQ(h.race.header.horseCount, 0);
  EXPECT_TRUE(rowTextAt(host.screen, 17, 23, "Current Race: 01/15/91 5 SARATOGA"));
  EXPECT_TRUE(rowTextAt(host.screen, 18, 30, "Number of Horses: 0"));
}

TEST_F(Browser, TabOnASingleHorseChoosesIt) {
  h.race.header.horseCount = 0;
  listHorse(" LONE STAR", 210);
  rank();
  // With a single horse, Tab opens its entry menu as Enter would, and 'V' then asks for the
  // update.
  press({platform::keys::TAB_KEY, platform::charKey('V')});
  EXPECT_EQ(handicap::rankingsBrowser(program), handicap::Dialogue::UpdateHorse);
  EXPECT_EQ(program.selectedSlot, 1);
  EXPECT_TRUE(rowTextAt(seenAtLastKey(), 9, 40, "║ LONE STAR                  ║"));
}
