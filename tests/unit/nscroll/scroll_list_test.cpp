/*
 * Runs windows::SCRLWIND through the ScrollList fixture on short, long, divided and hot-letter
 * lists. Each test fills items, opens window 2 with a number of text rows and runs a key script.
 * The fixture records the list each time a key is read, so entry i shows the state before key i
 * acts. The screen after the call shows the final state, and a false return means the keys ran out
 * with the list still waiting. Tests check bar rows, lines, the right-frame indicator, beeps, and
 * the returned selection and mode.
 */
#include "scroll_list_fixture.h"

namespace {

// Collects the bar row from each snapshot, in key order.
std::vector<int> bars(const std::vector<ScrollList::Seen>& seen) {
  std::vector<int> rows;
  for (const auto& s : seen) {
    rows.push_back(s.bar);
  }
  return rows;
}

// Three items in five rows: PgDn lands on the last item, row 3, and Down from there wraps to row 1
// without a beep. Rows past the items stay blank.
TEST_F(ScrollList, ShortListPageDownGoesToTheLastItemAndDownWrapsToTheFirst) {
  items = {"Apple", "Banana", "Cherry"};
  openList(5);
  ASSERT_TRUE(run({platform::keys::PGDN, platform::keys::DOWN, platform::keys::ENTER_KEY}));
  EXPECT_EQ(bars(seen), (std::vector<int>{1, 3, 1}));
  EXPECT_EQ(selection, 1);
  EXPECT_EQ(host.sound.beeps, 0);
  EXPECT_EQ(seen[1].lines[2], shown("»", "Cherry"));
  EXPECT_EQ(seen[1].lines[3], std::string(28, ' '));
}

// With more items than rows the ends do not wrap. End shows items 8 to 12 with the bar on row 5,
// and Down there beeps. Home returns to item 1, and Up there beeps again.
TEST_F(ScrollList, LongListStopsAtItsEndsWithTheSignal) {
  items = numberedItems(12);
  openList(5);
  EXPECT_FALSE(
      run({platform::keys::END, platform::keys::DOWN, platform::keys::HOME, platform::keys::UP}));
  EXPECT_EQ(bars(seen), (std::vector<int>{1, 5, 5, 1}));
  EXPECT_EQ(seen[2].lines[0], shown(" ", "Item 08"));
  EXPECT_EQ(seen[2].lines[4], shown("»", "Item 12"));
  EXPECT_EQ(barRow(), 1);
  EXPECT_EQ(line(1), shown("»", "Item 01"));
  EXPECT_EQ(host.sound.beeps, 2);
}

TEST_F(ScrollList, PageKeysTurnWholePages) {
  items = numberedItems(12);
  openList(5);
  EXPECT_FALSE(run({platform::keys::PGDN, platform::keys::UP, platform::keys::UP,
                    platform::keys::PGUP, platform::keys::DOWN, platform::keys::DOWN,
                    platform::keys::PGDN, platform::keys::PGDN, platform::keys::PGDN}));
  // From the top row PgDn shows the next page with the bar on its bottom row.
  EXPECT_EQ(seen[1].lines[0], shown(" ", "Item 06"));
  EXPECT_EQ(seen[1].lines[4], shown("»", "Item 10"));
  EXPECT_EQ(seen[1].bar, 5);
  // From the middle of that page PgUp goes to the first item of the page before.
  EXPECT_EQ(seen[3].bar, 3);
  EXPECT_EQ(seen[4].lines[0], shown("»", "Item 01"));
  EXPECT_EQ(seen[4].bar, 1);
  // PgDn goes to the last item of the next page, then no further than the last item.
  EXPECT_EQ(seen[6].bar, 3);
  EXPECT_EQ(seen[7].lines[0], shown(" ", "Item 06"));
  EXPECT_EQ(seen[7].lines[4], shown("»", "Item 10"));
  EXPECT_EQ(seen[8].lines[4], shown("»", "Item 12"));
  EXPECT_EQ(line(5), shown("»", "Item 12"));
  // The one beep comes from the last PgDn, pressed on item 12.
  EXPECT_EQ(host.sound.beeps, 1);
}

// Starting on item 9 opens the page that ends on it, items 5 to 9.
TEST_F(ScrollList, StartingItemBeyondTheFirstPageEndsThePage) {
  items = numberedItems(12);
  selection = 9;
  openList(5);
  EXPECT_FALSE(run({}));
  EXPECT_EQ(line(1), shown(" ", "Item 05"));
  EXPECT_EQ(line(5), shown("»", "Item 09"));
  EXPECT_EQ(barRow(), 5);
}

// A start of 0, a negative start and one past the three items each begin on item 1.
TEST_F(ScrollList, StartingItemOutOfRangeBecomesTheFirst) {
  for (const int start : {0, -3, 4}) {
    items = {"a", "b", "c"};
    selection = start;
    openList(5);
    ASSERT_TRUE(run({platform::keys::ENTER_KEY}));
    EXPECT_EQ(selection, 1) << start;
  }
}

// The » pointer moves with the bar. Enter takes the bar off, putting row 3 back in the normal
// colour, and leaves the pointer on the chosen item.
TEST_F(ScrollList, PointerFollowsTheBarAndStaysWhenChosen) {
  items = {"North", "South", "East"};
  selection = 2;
  openList(5);
  ASSERT_TRUE(run({platform::keys::DOWN, platform::keys::ENTER_KEY}));
  EXPECT_EQ(seen[0].lines[1], shown("»", "South"));
  EXPECT_EQ(seen[0].bar, 2);
  EXPECT_EQ(selection, 3);
  EXPECT_EQ(line(2), shown(" ", "South"));
  EXPECT_EQ(line(3), shown("»", "East"));
  EXPECT_EQ(barRow(), 0) << "Enter takes the bar off";
  EXPECT_TRUE(attributeRunAt(host.screen, TOP + 3, 2, 28, NORMAL));
}

TEST_F(ScrollList, TabChoosesLikeEnterInModeS) {
  items = {"North", "South", "East"};
  openList(5);
  ASSERT_TRUE(run({platform::keys::DOWN, platform::keys::TAB_KEY}));
  EXPECT_EQ(selection, 2);
  EXPECT_EQ(line(2), shown("»", "South"));
  EXPECT_EQ(barRow(), 0);
}

// With one item, Down and End each beep and no » is drawn. The rail keeps 179 on every row, and
// Tab returns -1 rather than the item.
TEST_F(ScrollList, SingleItemHasNoPointerNorIndicatorAndTabGivesMinusOne) {
  items = {"Only"};
  openList(3);
  ASSERT_TRUE(run({platform::keys::DOWN, platform::keys::END, platform::keys::TAB_KEY}));
  EXPECT_EQ(selection, -1);
  EXPECT_EQ(host.sound.beeps, 2);
  EXPECT_EQ(seen[0].lines[0], shown(" ", "Only"));
  EXPECT_EQ(seen[0].rail, (std::vector<int>{179, 179, 179}));
}

// Lower-case mode "a" comes back as "A". Esc returns 0 and leaves the bar on row 2; the window's
// current attribute becomes the bar colour while its opening attribute keeps 0x1F.
TEST_F(ScrollList, EscGivesZeroAndLeavesTheWindowInTheBarColours) {
  items = {"one", "two"};
  mode = "a";
  openList(4);
  ASSERT_TRUE(run({platform::keys::DOWN, platform::keys::ESC_KEY}));
  EXPECT_EQ(selection, 0);
  EXPECT_EQ(mode, "A");
  EXPECT_EQ(barRow(), 2);
  EXPECT_EQ(lib.state.working.attribute, BAR);
  EXPECT_EQ(lib.windowTable[2].attribute, BAR);
  EXPECT_EQ(lib.windowTable[2].openingAttribute, NORMAL);
}

TEST_F(ScrollList, IndicatorMarksWhereTheCurrentItemLies) {
  items = numberedItems(12);
  openList(5, 2);
  EXPECT_FALSE(
      run({platform::keys::END, platform::keys::UP, platform::keys::PGUP, platform::keys::HOME}));
  // Row INT((c - 1) * 4 / 11 + 1.5): the down arrow on the first item, the up arrow on
  // the last, the double arrow between; the rail comes back where the mark was.
  const std::vector<std::vector<int>> expected = {
      {25, 186, 186, 186, 186},  // item 1
      {186, 186, 186, 186, 24},  // item 12
      {186, 186, 186, 186, 18},  // item 11
      {186, 18, 186, 186, 186},  // item 3: PgUp from row 4
  };
  // For item 11, 10 x 4 / 11 + 1.5 is about 5.14, so the mark sits on row 5.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(seen[i].rail, expected[i]) << "key " << i;
  }
  // Home was the last key, so no snapshot follows it; the final screen has the mark back on row 1.
  EXPECT_EQ(look().rail, expected[0]);
}

// With frame code 0, the mark leaving row 1 leaves character 0 there, and row 5, where End took
// it, reads as a space.
TEST_F(ScrollList, BlankFrameIndicatorLeavesANulBehind) {
  items = numberedItems(8);
  openList(5, 0);
  EXPECT_FALSE(run({platform::keys::END}));
  EXPECT_EQ(indicator(1), 0);
  EXPECT_EQ(indicator(5), ' ');
}

// Starting on Charlie: "a" matches only Alpha above the bar and beeps, "c" is the bar's own item
// and beeps in mode S, "e" moves the bar to Echo, and Enter chooses 5.
TEST_F(ScrollList, HotLetterSearchLooksOnlyBelowTheBar) {
  items = {"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
  selection = 3;
  openList(5);
  ASSERT_TRUE(run({platform::charKey('a'), platform::charKey('c'), platform::charKey('e'),
                   platform::keys::ENTER_KEY}));
  EXPECT_EQ(bars(seen), (std::vector<int>{3, 3, 3, 5}));
  EXPECT_EQ(host.sound.beeps, 2) << "above the bar, and the bar's own letter in mode S";
  EXPECT_EQ(selection, 5);
}

// After "c" moves the bar to Charlie, "a" finds nothing below it and only beeps, so Down goes on
// from row 3.
TEST_F(ScrollList, LetterNotFoundAfterAFoundOneOnlySoundsTheSignalInModeS) {
  items = {"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
  openList(5);
  ASSERT_TRUE(run({platform::charKey('c'), platform::charKey('a'), platform::keys::DOWN,
                   platform::keys::ENTER_KEY}));
  EXPECT_EQ(bars(seen), (std::vector<int>{1, 3, 3, 4}));
  EXPECT_EQ(host.sound.beeps, 1);
  EXPECT_EQ(selection, 4);
}

// In mode "A" a hot letter, upper or lower case, chooses on the spot from the current item on, and
// Enter chooses the current item. Beeps build up across the three runs and stay 0.
TEST_F(ScrollList, ModeAChoosesAtOnceByHotLetterIncludingTheCurrentItem) {
  const struct {
    platform::Key key;
    int chosen;
  } cases[] = {
      {platform::charKey('b'), 2}, {platform::charKey('D'), 4}, {platform::keys::ENTER_KEY, 2}};
  for (const auto& c : cases) {
    items = {"Alpha", "Bravo", "Charlie", "Delta"};
    mode = "A";
    selection = 2;
    openList(5);
    ASSERT_TRUE(run({c.key}));
    EXPECT_EQ(selection, c.chosen);
    EXPECT_EQ(barRow(), c.chosen);
  }
  EXPECT_EQ(host.sound.beeps, 0);
}

// The letter just before "@" is the hot one, and the "@" is not shown; in the other items the
// first letter is hot. So "x" beeps and "e" chooses item 2.
TEST_F(ScrollList, HotLetterMarkedWithAtIsShownWithoutIt) {
  items = {"Alpha", "Xe@dit", "Zulu"};
  mode = "A";
  openList(5);
  const int highlight = 0x1E;
  ASSERT_TRUE(run({platform::charKey('x'), platform::charKey('e')}, highlight));
  EXPECT_EQ(host.sound.beeps, 1) << "X is not the hot letter";
  EXPECT_EQ(seen[0].lines[1], shown(" ", "Xedit"));
  EXPECT_EQ(selection, 2);

  // Hot letters in their own colour: 0x1E on ordinary lines, 0x7E on the bar.
  EXPECT_EQ(host.screen.cell(TOP + 1, 3).attribute, 0x1E);  // "A"
  EXPECT_EQ(host.screen.cell(TOP + 1, 4).attribute, NORMAL);
  EXPECT_EQ(host.screen.cell(TOP + 2, 3).attribute, BAR);   // "X"
  EXPECT_EQ(host.screen.cell(TOP + 2, 4).attribute, 0x7E);  // "e"
  // Past the hot letter, the rest of the bar row up to the frame is in the plain bar colour.
  EXPECT_TRUE(attributeRunAt(host.screen, TOP + 2, 5, 25, BAR));
  EXPECT_EQ(host.screen.cell(TOP + 3, 3).attribute, 0x1E);  // "Z"
}

// Texts are cut to 26 characters, so a blank stays before the right frame. The "@" is not counted,
// so the second line still shows 26 "b"s.
TEST_F(ScrollList, LongTextsAreCutShortOfTheRightFrame) {
  items = {std::string(40, 'a'), "bb@" + std::string(40, 'b')};
  openList(5);
  EXPECT_FALSE(run({}));
  EXPECT_EQ(line(1), "»" + std::string(26, 'a') + " ");
  EXPECT_EQ(line(2), " " + std::string(26, 'b') + " ");
  EXPECT_EQ(indicator(2), 179);
}

// With all five items fitting, each "-" draws a divider from frame tee to frame tee, and the bar
// skips over it. Down from Open goes to Close, the last Up from Close returns to Open, and "-"
// itself only beeps.
TEST_F(ScrollList, DividerInAListThatFitsCannotHoldTheBar) {
  items = {"Open", "-", "-", "Close", "Quit"};
  openList(5);
  ASSERT_TRUE(
      run({platform::keys::DOWN, platform::keys::UP, platform::charKey('-'), platform::keys::END,
           platform::keys::UP, platform::keys::UP, platform::keys::ENTER_KEY}));
  EXPECT_TRUE(rowTextAt(host.screen, TOP + 2, 1, "├──────"));
  EXPECT_TRUE(rowTextAt(host.screen, TOP + 3, 29, "─┤"));
  EXPECT_EQ(bars(seen), (std::vector<int>{1, 4, 1, 1, 5, 4, 1}));
  EXPECT_EQ(host.sound.beeps, 1) << "a divider has no hot letter";
  EXPECT_EQ(selection, 1);
}

// A "-" as the first or last item, or in a list taller than its window, stays an ordinary line
// that the bar can land on and Enter can choose.
TEST_F(ScrollList, DashFirstLastOrInAListThatDoesNotFitIsAnOrdinaryLine) {
  items = {"-", "Middle", "-"};
  openList(5);
  ASSERT_TRUE(run({platform::keys::END, platform::keys::ENTER_KEY}));
  EXPECT_EQ(selection, 3);
  EXPECT_EQ(line(1), shown(" ", "-"));
  EXPECT_EQ(line(3), shown("»", "-"));

  items = {"One", "-", "Three"};
  selection = 1;
  openList(2);
  ASSERT_TRUE(run({platform::keys::DOWN, platform::keys::ENTER_KEY}));
  EXPECT_EQ(selection, 2);
  EXPECT_EQ(line(2), shown("»", "-"));
}

// Left, F1, Ins and an unmatched letter each beep once and leave the bar on row 1.
TEST_F(ScrollList, OtherKeysOnlySoundTheSignal) {
  items = {"one", "two", "three"};
  openList(5);
  ASSERT_TRUE(run({platform::keys::LEFT, platform::keys::F(1), platform::keys::INS,
                   platform::charKey('z'), platform::keys::ENTER_KEY}));
  EXPECT_EQ(bars(seen), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_EQ(host.sound.beeps, 4);
  EXPECT_EQ(selection, 1);
}

// A titled mode "A" menu in window 6, where each case picks by first letter or moves and presses
// Enter. After End, "v" matches View/Update Entry only above the bar, so it beeps, and Esc then
// returns 0.
TEST_F(ScrollList, EntryMenuOfTheBrowser) {
  const struct {
    std::initializer_list<platform::Key> keys;
    int chosen;
    int beeps;
  } cases[] = {
      {{platform::charKey('r')}, 3, 0},
      {{platform::charKey('d')}, 2, 0},
      {{platform::charKey('V')}, 1, 0},
      {{platform::keys::END, platform::charKey('v'), platform::keys::ESC_KEY}, 0, 1},
      {{platform::keys::DOWN, platform::keys::ENTER_KEY}, 2, 0},
  };
  for (const auto& c : cases) {
    // Beeps are counted per case.
    host.sound.beeps = 0;
    int top = 8;
    int left = 40;
    // The name field is 29 characters, so the title is cut rather than centred.
    windows::OPENWIND(lib, 6, "@ Seabiscuit                  ", top, left, 30, 9, 112, 122);
    std::vector<std::string> menu = {"View/Update Entry", "Delete Entry", "Return to Menu"};
    std::string menuMode = "A";
    int choice = 1;
    host.keyboard.script(c.keys);
    windows::SCRLWIND(lib, menu, 3, menuMode, choice, 0);
    EXPECT_EQ(choice, c.chosen);
    EXPECT_EQ(host.sound.beeps, c.beeps);
    EXPECT_EQ(host.keyboard.keysLeft(), 0U);
    // The title row shows the name without its "@".
    EXPECT_TRUE(rowTextAt(host.screen, 9, 40, "║ Seabiscuit                 ║"));
    EXPECT_TRUE(rowTextAt(host.screen, 10, 40, "╠════"));
    EXPECT_TRUE(rowTextAt(host.screen, 12, 41, " Delete Entry  "));
    // Closing window 6 each time leaves the next case to open it again.
    windows::CLOSWIND(lib, 6, true);
  }
}

}  // namespace
