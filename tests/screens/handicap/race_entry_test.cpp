/*
 * Tests enterRace, which empties the horse list, runs the race form, and then asks for
 * confirmation and whether to begin handicapping. The RaceEntry fixture types a track, an optional
 * date and race number 5, then leaves with Esc. The answers scripted after that decide the
 * Dialogue returned: EnterNewHorse when the race is begun, HandicappingMenu when it is declined.
 * The recorded tones are counted to tell the confirmation question apart from the missing-date
 * question.
 */
#include "handicap/shell/race_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text_rules.h"
#include "handicap/shell/race_form.h"
#include "handicap_screen_fixture.h"
#include "support/screen_expect.h"

namespace {

constexpr std::uint8_t FIELD_COLOURS = 0x70;  // black on light grey
// Each question sounds its own tone, so counting tones shows which question was asked and how
// often.
constexpr platform::RecordedTone CONFIRM_TONE{600, 2};
constexpr platform::RecordedTone MISSING_DATE_TONE{800, 5};

struct RaceEntry : HandicapScreen {
  // Track, the date's six digits (none keeps the default), race number 5, and Esc.
  void typeRace(std::string_view dateDigits = "") {
    type("saratoga");
    press({platform::keys::ENTER_KEY});
    // Enter on the date field keeps the default date and moves on to the race number.
    if (dateDigits.empty()) {
      press({platform::keys::ENTER_KEY});
    } else {
      type(dateDigits);  // a full date moves on by itself
    }
    type("5");
    press({platform::keys::ESC_KEY});
  }

  // std::count compares every recorded tone with the given one using RecordedTone's ==.
  int tonesOf(platform::RecordedTone tone) const {
    return static_cast<int>(std::count(host.sound.tones.begin(), host.sound.tones.end(), tone));
  }
};

}  // namespace

// No keys are scripted, so the form stays open in its first state: the list has already been
// emptied, the date shows 01/01/91, the race number shows " 0", and the cursor sits in the track
// field.
TEST_F(RaceEntry, TheFormStartsFromItsDefaults) {
  threeHorses();
  EXPECT_TRUE(stillWaiting([this] { handicap::enterRace(program); }));
  EXPECT_EQ(h.race.header.horseCount, 0) << "the list is emptied at once";
  const platform::TextScreen& form = host.screen;
  EXPECT_TRUE(rowTextAt(form, 9, 21, std::string(34, ' ')));
  EXPECT_TRUE(attributeRunAt(form, 9, 21, 34, FIELD_COLOURS));
  EXPECT_TRUE(rowTextAt(form, 11, 21, "01/01/91"));
  EXPECT_TRUE(attributeRunAt(form, 11, 21, 8, FIELD_COLOURS));
  EXPECT_TRUE(rowTextAt(form, 11, 41, " 0"));
  EXPECT_TRUE(attributeRunAt(form, 13, 16, 56, FIELD_COLOURS));
  EXPECT_TRUE(rowTextAt(form, 9, 14, "Track:")) << "the race form's background";
  EXPECT_EQ(form.cursor().row, 9);
  EXPECT_EQ(form.cursor().column, 21);
}

// Race number 0 is below the field's minimum of 1, so Esc does not leave the untouched form, and
// row 25 states the limit.
TEST_F(RaceEntry, EscAtOnceIsHeldUpByTheRaceNumber) {
  press({platform::keys::ESC_KEY});
  EXPECT_TRUE(stillWaiting([this] { handicap::enterRace(program); }));
  EXPECT_NE(host.screen.rowText(25).find("The minimum value allowed in this field is  1"),
            std::string::npos)
      << host.screen.rowText(25);
}

// The track is stored in upper case and the date keeps its default. Beginning the race computes
// raceDay, empties the list and sets the label back to None.
TEST_F(RaceEntry, AConfirmedRaceBeginsWithTheFirstHorse) {
  h.race.header.raceLabel = "12/01/90 2 AQUEDUCT";
  typeRace();
  press({platform::charKey('y'), platform::charKey('Y')});
  EXPECT_EQ(handicap::enterRace(program), handicap::Dialogue::EnterNewHorse);

  const handicap::RaceHeader& header = h.race.header;
  EXPECT_EQ(common::trimRight(header.trackName), "SARATOGA");
  EXPECT_EQ(header.raceDate, "01/01/91");
  EXPECT_EQ(header.raceNumber, 5);
  EXPECT_EQ(header.raceDay, 4019) << "1 January 1991 is day 4019";
  EXPECT_EQ(header.horseCount, 0);
  EXPECT_EQ(header.raceLabel, "None");
  EXPECT_EQ(tonesOf(CONFIRM_TONE), 1);
  EXPECT_EQ(tonesOf(MISSING_DATE_TONE), 0);

  // seen[size - 2] is the capture taken at the first y (the confirmation) and the last capture at
  // the second y (the begin question). Row 25, the form's message line, is wiped before the first
  // question.
  const platform::TextScreen& asked = seen[seen.size() - 2];
  EXPECT_TRUE(rowTextAt(asked, 16, 25, "Is This Information Correct? (Y/N)"));
  EXPECT_TRUE(rowTextAt(asked, 25, 1, std::string(78, ' ')));
  EXPECT_EQ(asked.cell(25, 1).attribute, 0x0F) << "wiped in the screen foreground on black";
  EXPECT_TRUE(rowTextAt(seenAtLastKey(), 16, 24, "Begin Handicapping This Race? (Y/N)"));
}

// The keys run as follows: N declines the confirmation; the form reopens with the typed values and
// Enter, Esc leave it; Esc declines the second confirmation; Esc leaves the form again; Y
// confirms; Y begins.
TEST_F(RaceEntry, AnythingButYToCorrectShowsTheFormAgainWithTheValuesTyped) {
  typeRace();
  press({platform::charKey('N')});
  press({platform::keys::ENTER_KEY, platform::keys::ESC_KEY});  // the form again: Enter, then Esc
  press({platform::keys::ESC_KEY});                             // Esc answers no as well
  press({platform::keys::ESC_KEY, platform::charKey('Y'), platform::charKey('Y')});
  EXPECT_EQ(handicap::enterRace(program), handicap::Dialogue::EnterNewHorse);
  EXPECT_EQ(tonesOf(CONFIRM_TONE), 3) << "asked three times";
  // The screen as the form, shown again, took its first key.
  const platform::TextScreen& again = seen[seen.size() - 6];
  EXPECT_TRUE(rowTextAt(again, 9, 21, "SARATOGA"));
  EXPECT_TRUE(rowTextAt(again, 11, 41, " 5"));
  EXPECT_EQ(again.rowText(16).find("Correct"), std::string::npos) << "the box is gone";
}

// raceDay is set to 1234 beforehand so that an untouched value can be told apart from a recomputed
// one.
TEST_F(RaceEntry, DecliningToBeginLeavesAnEmptyListAndNoLabel) {
  threeHorses();
  h.race.header.raceDay = 1234;
  typeRace("011691");
  press({platform::charKey('Y'), platform::keys::ESC_KEY});
  EXPECT_EQ(handicap::enterRace(program), handicap::Dialogue::HandicappingMenu);
  EXPECT_EQ(h.race.header.horseCount, 0);
  EXPECT_EQ(h.race.header.raceLabel, "None");
  EXPECT_EQ(h.race.header.raceDate, "01/16/91") << "the header stays as typed";
  EXPECT_EQ(h.race.header.raceDay, 1234) << "only beginning the race computes the day";
}

// These three date fields are treated as missing a race date. The row-25 question, shown in
// inverse colours with its own tone, replaces the confirmation. It ignores Enter, and N or n goes
// straight on to EnterNewHorse, with no confirmation asked.
TEST_F(RaceEntry, AMissingDateIsAskedForInsteadOfTheConfirmation) {
  const struct {
    const char* digits;
    char answer;
  } cases[] = {{"100187", 'N'}, {"      ", 'n'}, {"010187", 'N'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digits);
    h.race.header.raceLabel = "12/01/90 2 AQUEDUCT";
    host.sound.tones.clear();
    typeRace(c.digits);
    press({platform::keys::ENTER_KEY, platform::charKey(c.answer)});  // Enter is not an answer
    EXPECT_EQ(handicap::enterRace(program), handicap::Dialogue::EnterNewHorse);
    EXPECT_EQ(host.sound.tones, std::vector<platform::RecordedTone>{MISSING_DATE_TONE});
    const platform::TextScreen& asked = seenAtLastKey();
    EXPECT_TRUE(rowTextAt(asked, 25, 14, " You haven't entered a race date. Do it now? (Y/N) "));
    EXPECT_TRUE(attributeRunAt(asked, 25, 1, 78, 0x70)) << "in the inverse colours";
    EXPECT_EQ(h.race.header.raceLabel, "None") << "not the label of the race before";
  }
}

// Answering y reopens the form: Enter passes the track, the six digits fill the date, and Esc
// leaves. The race is then begun with neither the confirmation nor the begin question asked.
TEST_F(RaceEntry, YesToTheMissingDateShowsTheFormOnceMore) {
  typeRace("100187");
  press({platform::charKey('y')});
  press({platform::keys::ENTER_KEY});  // to the date
  type("020191");
  press({platform::keys::ESC_KEY});
  EXPECT_EQ(handicap::enterRace(program), handicap::Dialogue::EnterNewHorse);
  EXPECT_EQ(h.race.header.raceDate, "02/01/91");
  EXPECT_EQ(common::trimRight(h.race.header.trackName), "SARATOGA");
  EXPECT_EQ(tonesOf(CONFIRM_TONE), 0) << "no confirmation on this path";
}

// With this date the normal path runs: N to the first confirmation, Esc on the reopened form, Y to
// the second confirmation, and N to beginning, which leads back to the handicapping menu.
TEST_F(RaceEntry, TheSecondOfOctober1987IsARaceDate) {
  typeRace("100287");
  press({platform::charKey('N'), platform::keys::ESC_KEY, platform::charKey('Y'),
         platform::charKey('N')});
  EXPECT_EQ(handicap::enterRace(program), handicap::Dialogue::HandicappingMenu);
  EXPECT_EQ(tonesOf(CONFIRM_TONE), 2);
  EXPECT_EQ(tonesOf(MISSING_DATE_TONE), 0);
}

// A "C" display gives the form border 1 and 0x1F at the "Track:" label, while the fields keep the
// same 0x70 they have on a monochrome display.
TEST_F(RaceEntry, TheColourFormHasItsOwnBackground) {
  h.display = handicap::displayFor("C");
  EXPECT_TRUE(stillWaiting([this] { handicap::enterRace(program); }));
  EXPECT_EQ(host.screen.border(), 1);
  EXPECT_EQ(host.screen.cell(9, 14).attribute, 0x1F);
  EXPECT_TRUE(attributeRunAt(host.screen, 9, 21, 34, FIELD_COLOURS));
}
