/*
 * Drives the new-horse and update dialogues, enterNewHorse and updateHorse, on the HorseScreen
 * fixture. Keys are scripted in advance, the dialogue runs, and the test then checks the screens
 * kept at chosen keys counted from the end, the tones, and the race's slots, count, label, odds
 * and ranking lines. After the form is left with ESC, the answers come in a fixed order: the
 * missing-date question if it is asked, then finished, correct, add, and another horse. HorseEntry
 * gives each test a race numbered 5 at TRACK on 01/15/91, and reads slots back through the working
 * horse.
 */
#include "handicap/shell/horse_entry.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "handicap/core/rating.h"
#include "horse_screen_fixture.h"
#include "support/screen_expect.h"

namespace {

// The help area as it reads from column 2 once cleared.
const std::string HELP_BLANKS(59, ' ');
const std::string FINISHED_QUESTION = " Are you finished handicapping this Horse? (Y/N) ";
const std::string DATE_QUESTION = "You haven't entered date of last race. Do it now? (Y/N) ";

struct HorseEntry : HorseScreen {
  HorseEntry() {
    handicap::RaceHeader& header = h.race.header;
    header.trackName = "TRACK";
    header.raceDate = "01/15/91";
    header.raceNumber = 5;
  }

  // Lists horses with these ratings, named " HORSE 1" and on.
  void listRatedHorses(std::initializer_list<int> ratings) {
    for (const int rating : ratings) {
      handicap::WorkingHorse horse =
          workedExampleHorse(" HORSE " + std::to_string(h.race.header.horseCount + 1));
      horse.rating = static_cast<std::int16_t>(rating);
      listHorse(horse);
    }
  }

  // Loads the slot into the working horse and returns a copy, so reading a slot also replaces
  // h.race.workingHorse.
  handicap::WorkingHorse slot(int n) {
    handicap::loadWorkingHorse(h.race, n);
    return h.race.workingHorse;
  }
};

// Script: the worked-example form and date, then Y to finished, Y to correct, Y to add, N to
// another horse. The label is built only here, for the first horse, from date, number and track.
TEST_F(HorseEntry, OneHorseIsTypedRatedAndAddedToTheList) {
  typeWorkedExample(" NORTHERN GALE", "011590");
  type("Y");  // finished
  type("Y");  // correct
  type("Y");  // add it
  type("N");  // no other horse
  EXPECT_EQ(handicap::enterNewHorse(h), handicap::Dialogue::RankingsBrowser);
  EXPECT_EQ(host.keyboard.keysLeft(), 0U);

  // Counting back from the last key: 1 is the another-horse answer, 2 the add answer, 3 the
  // correct answer, 4 the finished answer.
  const platform::TextScreen& finished = seenAtKeyFromEnd(4);
  EXPECT_TRUE(rowTextAt(finished, 25, 15, FINISHED_QUESTION));
  EXPECT_TRUE(attributeRunAt(finished, 25, 1, 78, platform::makeAttribute(0, 15)));
  EXPECT_TRUE(rowTextAt(finished, 19, 2, HELP_BLANKS)) << "the form's help is gone";
  EXPECT_TRUE(rowTextAt(seenAtKeyFromEnd(3), 19, 13, "Is this information correct? (Y/N)"));
  const platform::TextScreen& add = seenAtKeyFromEnd(2);
  // The rating is shown as rating-baseRating, 283-250, and is cleared from the help area once the
  // horse is added.
  EXPECT_TRUE(rowTextAt(add, 19, 2, std::string(10, ' ') + "The rating of this horse is 283-250"));
  EXPECT_TRUE(rowTextAt(add, 21, 13, "Add this horse to the list? (Y/N)"));
  EXPECT_TRUE(attributeRunAt(add, 21, 13, 33, platform::makeAttribute(15, 0)));
  const platform::TextScreen& another = seenAtKeyFromEnd(1);
  EXPECT_TRUE(rowTextAt(another, 19, 2, HELP_BLANKS)) << "adding clears the help area";
  EXPECT_TRUE(rowTextAt(another, 21, 8, "Do you want to handicap another horse? (Y/N)"));
  // One tone of length 5 as the form is left, then one of length 2 for each of the next two
  // questions.
  EXPECT_EQ(host.sound.tones,
            (std::vector<platform::RecordedTone>{{1200, 5}, {1200, 2}, {1200, 2}}));

  const handicap::RaceHeader& header = h.race.header;
  EXPECT_EQ(header.horseCount, 1);
  EXPECT_EQ(h.race.currentSlot, 1);
  EXPECT_EQ(header.raceLabel, "01/15/91 5 TRACK");
  const handicap::WorkingHorse stored = slot(1);
  EXPECT_EQ(stored.name, " NORTHERN GALE");
  EXPECT_EQ(stored.rating, 283);
  EXPECT_EQ(stored.baseRating, 250);
  EXPECT_EQ(stored.lastRaceDate, "01/15/90");
  EXPECT_EQ(h.race.rankingLine[1].substr(0, 40), " NORTHERN GALE                283-250   ");
}

// The working horse is preloaded with another horse. The form must still open blank, with its name
// field 29 spaces wide, and the border must come from the display settings, not from the screen's
// earlier border of 4.
TEST_F(HorseEntry, EntryStartsOnAClearedScreenWithAFreshForm) {
  h.display = platform::DisplaySettings{true, 15, 1, 1};
  h.race.workingHorse = workedExampleHorse(" LEFT OVER");
  host.screen.setBorder(4);
  press(platform::keys::ESC_KEY);
  EXPECT_THROW(handicap::enterNewHorse(h), platform::ScriptEnded);

  EXPECT_EQ(host.screen.border(), 1);
  EXPECT_EQ(h.forms.backgroundScreen, "SPEEDSEX");
  EXPECT_TRUE(rowTextAt(seen.front(), 2, 50, std::string(29, ' ')));
  EXPECT_EQ(h.race.workingHorse.name, std::string(29, ' '));
}

struct DateCase {
  std::string digits;
  bool missing;
};

// 10/01/87 and 12/31/86 bring the missing-date question and 10/02/87 does not, so the cut-off
// includes October 1st 1987. Every case first sounds the length-5 tone. The script of each pass
// ends at the question.
TEST_F(HorseEntry, ALastRaceDateUpToOctoberFirst87CountsAsMissing) {
  for (const DateCase& c :
       {DateCase{"100187", true}, DateCase{"100287", false}, DateCase{"123186", true}}) {
    SCOPED_TRACE(c.digits);
    typeLastRaceDate(c.digits);
    EXPECT_THROW(handicap::enterNewHorse(h), platform::ScriptEnded);
    if (c.missing) {
      EXPECT_TRUE(rowTextAt(host.screen, 25, 12, DATE_QUESTION));
    } else {
      EXPECT_TRUE(rowTextAt(host.screen, 25, 15, FINISHED_QUESTION));
    }
    EXPECT_EQ(host.sound.tones.back(), (platform::RecordedTone{1200, 5}));
  }
}

// ESC leaves a blank form; N declines entering the date now, and YYY and N then answer finished,
// correct, add and another. The horse is stored with the bare date mask.
TEST_F(HorseEntry, WithoutADateTheHorseCanStillBeAdded) {
  press(platform::keys::ESC_KEY);
  type("N");  // no date now
  type("YYYN");
  EXPECT_EQ(handicap::enterNewHorse(h), handicap::Dialogue::RankingsBrowser);

  // Five keys from the end is the N to the date question; the finished question follows at the
  // next key.
  EXPECT_TRUE(rowTextAt(seenAtKeyFromEnd(5), 25, 12, DATE_QUESTION));
  EXPECT_TRUE(rowTextAt(seenAtKeyFromEnd(4), 25, 15, FINISHED_QUESTION));
  EXPECT_EQ(h.race.header.horseCount, 1);
  EXPECT_EQ(slot(1).lastRaceDate, "  /  /");
}

// Two horses are listed, so slot 3 lies beyond the count. Declining to add leaves slots 1 and 3
// byte for byte. Unlike the add path, the rating stays in the help area, and Y to another horse
// returns EnterNewHorse for the caller to run again.
TEST_F(HorseEntry, NotAddingKeepsTheListAndAsksForAnotherHorse) {
  listRatedHorses({250, 240});
  const handicap::HorseRecord first = h.race.slots[1];
  const handicap::HorseRecord third = h.race.slots[3];
  typeWorkedExample(" NOT WANTED", "011590");
  type("YY");
  type("N");  // do not add
  type("Y");  // another horse
  EXPECT_EQ(handicap::enterNewHorse(h), handicap::Dialogue::EnterNewHorse);

  const platform::TextScreen& another = seenAtKeyFromEnd(1);
  EXPECT_TRUE(rowTextAt(another, 19, 12, "The rating of this horse is 283-250"))
      << "the help area is not cleared";
  EXPECT_TRUE(rowTextAt(
      another, 21, 2,
      std::string(6, ' ') + "Do you want to handicap another horse? (Y/N)" + std::string(9, ' ')));
  EXPECT_EQ(h.race.header.horseCount, 2);
  EXPECT_EQ(h.race.slots[1].bytes, first.bytes);
  EXPECT_EQ(h.race.slots[3].bytes, third.bytes);
}

// Fifteen horses are listed and a blank sixteenth is added with N, Y, Y, Y, and a space answers
// the full-list notice. Sorting puts the ratings 150 down to 10 in slots 1 to 15 (slot n holds 160
// - 10n, e.g. slot 3 holds 130), and the blank horse, rated 0, goes last with a blank ranking
// line. The last two tones are the notice's.
TEST_F(HorseEntry, TheSixteenthHorseEndsTheEntryWithTheListRanked) {
  listRatedHorses({10, 150, 20, 140, 30, 130, 40, 120, 50, 110, 60, 100, 70, 90, 80});
  press(platform::keys::ESC_KEY);
  type("NYYY");
  type(" ");  // any key
  EXPECT_EQ(handicap::enterNewHorse(h), handicap::Dialogue::RankingsBrowser);

  EXPECT_TRUE(rowTextAt(seenAtKeyFromEnd(1), 21, 13, "16 horses entered. Strike any key."));
  const std::vector<platform::RecordedTone> lastTwo(host.sound.tones.end() - 2,
                                                    host.sound.tones.end());
  EXPECT_EQ(lastTwo, (std::vector<platform::RecordedTone>{{800, 2}, {1200, 3}}));
  EXPECT_EQ(h.race.header.horseCount, 16);
  EXPECT_EQ(h.race.header.raceLabel, "None") << "a full list leaves the label";
  for (int n = 1; n <= 16; ++n) {
    EXPECT_EQ(slot(n).rating, n < 16 ? 160 - 10 * n : 0) << "slot " << n;
  }
  EXPECT_EQ(h.race.slotOdds[1], " 2-1");
  EXPECT_EQ(h.race.slotOdds[16], "10-1");
  EXPECT_EQ(h.race.rankingLine[16].substr(0, 29), std::string(29, ' '));
}

// Sixteen horses are already listed. After the same answers the count stays 16 and every slot
// still holds a " HORSE " name, so " EXTRA" is stored nowhere.
TEST_F(HorseEntry, AFullListTakesNoSeventeenthHorse) {
  listRatedHorses({10, 150, 20, 140, 30, 130, 40, 120, 50, 110, 60, 100, 70, 90, 80, 5});
  type(" EXTRA");
  press(platform::keys::ESC_KEY);
  type("NYYY ");
  EXPECT_EQ(handicap::enterNewHorse(h), handicap::Dialogue::RankingsBrowser);

  EXPECT_TRUE(rowTextAt(seenAtKeyFromEnd(1), 21, 13, "16 horses entered. Strike any key."));
  EXPECT_EQ(h.race.header.horseCount, 16);
  for (int n = 1; n <= 16; ++n) {
    EXPECT_EQ(slot(n).name.rfind(" HORSE ", 0), 0U) << "slot " << n;
  }
}

// With a horse already listed, adding another keeps the existing label even though the track name
// has changed.
TEST_F(HorseEntry, LaterEntriesLeaveTheLabel) {
  listRatedHorses({250});
  h.race.header.raceLabel = "01/15/91 5 TRACK";
  h.race.header.trackName = "ANOTHER TRACK";
  press(platform::keys::ESC_KEY);
  type("NYYYN");
  EXPECT_EQ(handicap::enterNewHorse(h), handicap::Dialogue::RankingsBrowser);
  EXPECT_EQ(h.race.header.raceLabel, "01/15/91 5 TRACK");
  EXPECT_EQ(h.race.header.horseCount, 2);
}

// Three horses with speeds 105, 85 and 65 are rated and listed. The update opens the third one's
// form showing its values; three DOWNs reach the speed field at row 4, column 69, where 150
// replaces 65. Y, Y and a space follow. An update asks no add question and sounds one tone fewer;
// re-ranking then moves the updated horse, now 301, to slot 1.
TEST_F(HorseEntry, UpdateStoresTheHorseBackAndRanksAgain) {
  for (const auto& [name, speed] :
       {std::pair{" FAST ONE", 105}, std::pair{" MIDDLE", 85}, std::pair{" SLOW ONE", 65}}) {
    h.race.workingHorse = workedExampleHorse(name);
    h.race.workingHorse.speedRating = static_cast<std::int16_t>(speed);
    handicap::rateWorkingHorse(h.race);
    listHorse(h.race.workingHorse);
  }
  press(platform::keys::DOWN);
  press(platform::keys::DOWN);
  press(platform::keys::DOWN);
  type("150");  // speed rating
  press(platform::keys::ESC_KEY);
  type("YY ");
  EXPECT_EQ(handicap::updateHorse(h, 3), handicap::Dialogue::RankingsBrowser);
  EXPECT_EQ(host.keyboard.keysLeft(), 0U);

  EXPECT_TRUE(rowTextAt(seen.front(), 2, 50, " SLOW ONE"));
  EXPECT_TRUE(rowTextAt(seen.front(), 4, 69, " 65"));
  const platform::TextScreen& rated = seenAtKeyFromEnd(1);
  EXPECT_TRUE(rowTextAt(rated, 19, 12, "The rating of this horse is 301-250"));
  EXPECT_TRUE(rowTextAt(rated, 20, 18, "Hit Any Key to Continue."));
  EXPECT_TRUE(rowTextAt(rated, 21, 2, HELP_BLANKS)) << "no question of adding it";
  EXPECT_EQ(host.sound.tones, (std::vector<platform::RecordedTone>{{1200, 5}, {1200, 2}}));

  EXPECT_EQ(h.race.header.horseCount, 3);
  EXPECT_EQ(slot(1).name, " SLOW ONE");
  EXPECT_EQ(slot(1).speedRating, 150);
  EXPECT_EQ(slot(1).rating, 301);
  EXPECT_EQ(slot(2).name, " FAST ONE");
  EXPECT_EQ(slot(3).name, " MIDDLE");
  EXPECT_EQ(h.race.rankingLine[1].substr(0, 9), " SLOW ONE");
  EXPECT_EQ(h.race.header.raceLabel, "None") << "an update leaves the label";
}

// Covers slot 0, one past the count, one past the 16-slot list, and a negative slot. Each returns
// RankingsBrowser without taking a key and leaves the current slot and the working horse as they
// were.
TEST_F(HorseEntry, UpdateOfASlotOutsideTheListTouchesNothing) {
  listRatedHorses({250, 240, 230});
  h.race.currentSlot = 2;
  const handicap::WorkingHorse before = h.race.workingHorse;
  for (const int outside : {0, 4, 17, -1}) {
    EXPECT_EQ(handicap::updateHorse(h, outside), handicap::Dialogue::RankingsBrowser) << outside;
  }
  EXPECT_TRUE(seen.empty()) << "no key was taken";
  EXPECT_EQ(h.race.currentSlot, 2);
  EXPECT_EQ(h.race.workingHorse, before);
}

// An answer that sends the player back to the form: the keys up to and including it,
// and the keys that finish the horse afterwards.
struct BackToFormCase {
  std::string name;
  std::vector<platform::Key> untilBack;
  std::vector<platform::Key> afterwards;
};

// Joins the key lists in the order given.
std::vector<platform::Key> keysOf(std::initializer_list<std::vector<platform::Key>> parts) {
  std::vector<platform::Key> all;
  for (const std::vector<platform::Key>& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

// One key for each character typed.
std::vector<platform::Key> text(std::string_view typed) {
  std::vector<platform::Key> all;
  for (const char c : typed) {
    all.push_back(platform::charKey(c));
  }
  return all;
}

// From the name field, two UP keys reach the last-race date field, where 011590 fills it as
// 01/15/90.
const std::vector<platform::Key> LAST_RACE_DATE =
    keysOf({{platform::keys::UP, platform::keys::UP}, text("011590")});

// The three cases are Y to the missing-date question, N to finished, and N to correct. The count
// and the kept screens are reset on each pass, because the fixture's state runs across the loop.
// Finishing with one horse named " ALPHA" dated 01/15/90 shows that the reopened form kept what
// had been typed.
TEST_F(HorseEntry, EveryAnswerBackToTheFormOpensItOnceWithTheValuesAsTyped) {
  const BackToFormCase cases[] = {
      {"Y to the missing date", keysOf({text(" ALPHA"), {platform::keys::ESC_KEY}, text("Y")}),
       keysOf({LAST_RACE_DATE, {platform::keys::ESC_KEY}, text("YYYN")})},
      {"N to finished",
       keysOf({text(" ALPHA"), LAST_RACE_DATE, {platform::keys::ESC_KEY}, text("N")}),
       keysOf({{platform::keys::ESC_KEY}, text("YYYN")})},
      {"N to correct",
       keysOf({text(" ALPHA"), LAST_RACE_DATE, {platform::keys::ESC_KEY}, text("YN")}),
       keysOf({{platform::keys::ESC_KEY}, text("YYYN")})},
  };
  for (const BackToFormCase& c : cases) {
    SCOPED_TRACE(c.name);
    h.race.header.horseCount = 0;
    seen.clear();
    for (const platform::Key key : keysOf({c.untilBack, c.afterwards})) {
      press(key);
    }
    EXPECT_EQ(handicap::enterNewHorse(h), handicap::Dialogue::RankingsBrowser);
    EXPECT_EQ(host.keyboard.keysLeft(), 0U);

    // seen[i] is the screen when key i+1 was taken, so index untilBack.size() is the first key
    // handled by the reopened form.
    const platform::TextScreen& reopened = seen[c.untilBack.size()];
    EXPECT_TRUE(rowTextAt(reopened, 2, 50, " ALPHA "));
    // A blank message line at that point shows the question has been replaced by a fresh start of
    // the form.
    EXPECT_TRUE(rowTextAt(reopened, 25, 1, std::string(78, ' '))) << "the form has started again";
    EXPECT_EQ(h.race.header.horseCount, 1);
    EXPECT_EQ(slot(1).name, " ALPHA");
    EXPECT_EQ(slot(1).lastRaceDate, "01/15/90");
  }
}

}  // namespace
