/*
 * Tests the checks run when the player leaves a horse-form field. checkHorseFieldLeft shows a
 * message on row 25, sounds a tone, and returns the field decision. horseFieldRejection gives the
 * rejection for the first rule that fails. The table test calls the check directly on field texts.
 * The later tests run editForm with scripted keys and read the cursor, the typed text, the message
 * and the help while the form still waits for a key.
 */
#include "handicap/horse_form/horse_form_checks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "handicap/horse_form/horse_form.h"
#include "horse_screen_fixture.h"
#include "support/screen_expect.h"

namespace {

using HorseFormChecks = HorseScreen;

// Where the message line centres a text.
int messageColumn(std::string_view text) {
  // Integer centring on an 80-column line: " Must be between 20 and 150" is 27 characters, so (80
  // - 27) / 2 = 26, the column used for it further down.
  return (80 - static_cast<int>(text.size())) / 2;
}

// One leave of one field. texts may fill other fields as well, since field 10 is judged together
// with field 9. nextField is where a refusal sends the cursor, and helpRow is where that field's
// help is looked for.
struct LeaveCase {
  int field;
  std::map<int, std::string> texts;
  std::string message;  // empty: the field passes
  platform::RecordedTone tone;
  int nextField;
  int helpRow;  // a row of the next field's help, and its text there
  std::string help;
};

// The passing neighbours of each refused text mark the edges each check keeps. Speed accepts 20
// and 150. Field 5 takes 0 and 200. The half-mile time takes 39:0 to 59:4. Field 8 takes N and
// refuses blank. Won-last-race with 0 lengths, or not won with some lengths, passes. Class S
// passes. A year of 85 passes where 84 is refused. Speed and field 8 use the short tones; the
// other refusals use the length-5 tone.
const LeaveCase LEAVE_CASES[] = {
    {4, {{4, " 19"}}, " Must be between 20 and 150", {1200, 2}, 4, 19, "Enter the horse's SPEED"},
    {4, {{4, "151"}}, " Must be between 20 and 150", {1200, 2}, 4, 19, "Enter the horse's SPEED"},
    {4, {{4, " 20"}}, "", {}, 0, 0, ""},
    {4, {{4, "150"}}, "", {}, 0, 0, ""},
    {5, {{5, "  0"}}, "", {}, 0, 0, ""},
    {5, {{5, "200"}}, "", {}, 0, 0, ""},
    {6,
     {{6, "38:9"}},
     " Time less than 39:0 or greater than 59:9 ",
     {1200, 5},
     6,
     18,
     "For Half-mile time"},
    {6,
     {{6, "59:9"}},
     " You must use FIFTHS in last digit here here (0-4). ",
     {1200, 5},
     6,
     18,
     "For Half-mile time"},
    {6, {{6, "59:4"}}, "", {}, 0, 0, ""},
    {6, {{6, "39:0"}}, "", {}, 0, 0, ""},
    {7,
     {{7, "0:49:4"}},
     " Time less than 1:00:0 or greater than 2:30:00 ",
     {1200, 5},
     7,
     18,
     "For final time"},
    {7,
     {{7, "2:30:1"}},
     " Time less than 1:00:0 or greater than 2:30:00 ",
     {1200, 5},
     7,
     18,
     "For final time"},
    {7,
     {{7, "1:10:5"}},
     " You must use FIFTHS in last digit here (0-4). ",
     {1200, 5},
     7,
     18,
     "For final time"},
    {7,
     {{7, "1:65:0"}},
     " Can't have a number of seconds greater than 59. ",
     {1200, 5},
     7,
     18,
     "For final time"},
    {7, {{7, "2:30:0"}}, "", {}, 0, 0, ""},
    {7, {{7, "0:50:0"}}, "", {}, 0, 0, ""},
    {8, {{8, " "}}, "Must be M, F or N", {800, 2}, 8, 19, "Type M if horse"},
    {8, {{8, "X"}}, "Must be M, F or N", {800, 2}, 8, 19, "Type M if horse"},
    {8, {{8, "N"}}, "", {}, 0, 0, ""},
    {10,
     {{9, "N"}, {10, " 0"}},
     " Inconsistency in winner/lengths behind entries ",
     {1200, 5},
     9,
     18,
     "If horse won last race"},
    {10,
     {{9, "Y"}, {10, " 3"}},
     " Inconsistency in winner/lengths behind entries ",
     {1200, 5},
     9,
     18,
     "If horse won last race"},
    {10, {{9, "Y"}, {10, " 0"}}, "", {}, 0, 0, ""},
    {10, {{9, "N"}, {10, " 3"}}, "", {}, 0, 0, ""},
    {11, {{11, " 50"}}, "", {}, 0, 0, ""},
    {17, {{17, " "}}, " Class must be U, D or S ", {1200, 5}, 17, 18, "CLASS FACTORS"},
    {17, {{17, "S"}}, "", {}, 0, 0, ""},
    {18,
     {{18, "13/01/90"}},
     " Please enter a month between 1 and 12 ",
     {1200, 5},
     18,
     19,
     "Enter the date of"},
    {18,
     {{18, "  /  /  "}},
     " Please enter a month between 1 and 12 ",
     {1200, 5},
     18,
     19,
     "Enter the date of"},
    {18,
     {{18, "12/32/90"}},
     " Please enter a day between 1 and 31 ",
     {1200, 5},
     18,
     19,
     "Enter the date of"},
    {18, {{18, "12/31/84"}}, " Please enter a valid year ", {1200, 5}, 18, 19, "Enter the date of"},
    {18, {{18, "12/31/85"}}, "", {}, 0, 0, ""},
};

// Each pass resets the screen colours, screen and tones but not fieldText, so a case must set
// every field its check reads. On a pass the check sounds nothing, draws nothing and returns goOn.
// On a refusal the message is centred on row 25, columns 1 to 78 take the inverse of the 15-on-1
// colours, and the help of the field being returned to is drawn.
TEST_F(HorseFormChecks, EachCheckHasItsMessageToneAndNextField) {
  const platform::DisplaySettings colour{true, 15, 1, 1};
  h.display = colour;
  for (const LeaveCase& c : LEAVE_CASES) {
    SCOPED_TRACE("field " + std::to_string(c.field) + " holding " + c.texts.at(c.field));
    host.screen.setColours(7, 0);
    host.screen.clear();
    host.sound.tones.clear();
    for (const auto& [n, text] : c.texts) {
      h.forms.fieldText[static_cast<std::size_t>(n)] = text;
    }

    const forms::FieldDecision decision =
        handicap::checkHorseFieldLeft(host.platform, h.display, h.forms.fieldText, c.field);

    if (c.message.empty()) {
      EXPECT_TRUE(host.sound.tones.empty());
      EXPECT_EQ(decision, forms::FieldDecision::goOn());
      EXPECT_TRUE(rowTextAt(host.screen, 25, 1, std::string(80, ' ')));
      continue;
    }
    EXPECT_EQ(host.sound.tones, std::vector<platform::RecordedTone>{c.tone});
    EXPECT_EQ(decision, forms::FieldDecision::goTo(c.nextField));
    EXPECT_TRUE(rowTextAt(host.screen, 25, messageColumn(c.message), c.message));
    EXPECT_TRUE(attributeRunAt(host.screen, 25, 1, 78, platform::makeAttribute(1, 15)))
        << "the message line is in the inverse screen colours";
    EXPECT_NE(host.screen.rowText(c.helpRow).find(c.help), std::string::npos)
        << "help of field " << c.nextField << ": " << host.screen.rowText(c.helpRow);
  }
}

// 2:75:9 breaks the range, the fifths digit and the seconds rule at once, yet only one tone sounds
// and the range message is the one shown and returned, so checking stops at the first failure.
TEST_F(HorseFormChecks, TheFirstFailingCheckIsTheOnlyOneShown) {
  h.forms.fieldText[7] = "2:75:9";  // out of range, fifths and seconds all wrong
  handicap::checkHorseFieldLeft(host.platform, h.display, h.forms.fieldText, 7);
  EXPECT_EQ(host.sound.tones.size(), 1U);
  EXPECT_NE(host.screen.rowText(25).find("Time less than 1:00:0"), std::string::npos);
  EXPECT_EQ(handicap::horseFieldRejection(h.forms.fieldText, 7)->message,
            " Time less than 1:00:0 or greater than 2:30:00 ");
}

// Five DOWNs from field 1 reach field 6. Its third digit fills it and moves on, the check refuses,
// and the cursor stays in the field with the typed "38:9" and the field's help showing.
TEST_F(HorseFormChecks, ATimeOutOfRangeKeepsThePlayerInTheField) {
  h.race.workingHorse = workedExampleHorse(" NORTHERN GALE");
  for (int n = 1; n < 6; ++n) {
    press(platform::keys::DOWN);
  }
  type("389");  // fills the half-mile field, which then tries to move on
  EXPECT_THROW(forms::editForm(h.forms, horseForm(), false), platform::ScriptEnded);

  EXPECT_EQ(h.forms.currentField, 6);
  EXPECT_EQ(host.screen.cursor().row, 6);
  EXPECT_EQ(host.screen.cursor().column, 24);
  EXPECT_TRUE(rowTextAt(host.screen, 6, 24, "38:9")) << "the typed text stays";
  EXPECT_TRUE(rowTextAt(host.screen, 25, 19, " Time less than 39:0 or greater than 59:9 "));
  EXPECT_TRUE(rowTextAt(host.screen, 18, 9, "For Half-mile time, enter leader's time at"));
  EXPECT_TRUE(rowTextAt(host.screen, 19, 2, std::string(7, ' ') + "1/2-mile point"));
}

// Nine DOWNs reach field 10 and ENTER leaves it. The refusal moves the cursor back to field 9 at
// row 8, column 27, with that field's help showing.
TEST_F(HorseFormChecks, LengthsAgainstAWinGoBackToTheWinQuestion) {
  handicap::WorkingHorse horse = workedExampleHorse(" NORTHERN GALE");
  horse.wonLastRace = "Y";  // yet two lengths behind
  h.race.workingHorse = horse;
  for (int n = 1; n < 10; ++n) {
    press(platform::keys::DOWN);
  }
  press(platform::keys::ENTER_KEY);
  EXPECT_THROW(forms::editForm(h.forms, horseForm(), false), platform::ScriptEnded);

  EXPECT_EQ(h.forms.currentField, 9);
  EXPECT_EQ(host.screen.cursor().row, 8);
  EXPECT_EQ(host.screen.cursor().column, 27);
  const std::string_view message = " Inconsistency in winner/lengths behind entries ";
  EXPECT_TRUE(rowTextAt(host.screen, 25, messageColumn(message), message));
  EXPECT_TRUE(rowTextAt(host.screen, 18, 9, "If horse won last race on a fast or sloppy"));
  EXPECT_EQ(host.sound.tones.back(), (platform::RecordedTone{1200, 5}));
}

// A speed of 9 is refused. Typing 8 in its place does not clear row 25, because no field has been
// left again yet.
TEST_F(HorseFormChecks, TheMessageStaysWhileThePlayerRetypes) {
  h.race.workingHorse = workedExampleHorse(" NORTHERN GALE");
  press(platform::keys::DOWN);
  press(platform::keys::DOWN);
  press(platform::keys::DOWN);
  type("9");
  press(platform::keys::ENTER_KEY);  // speed rating 9 is refused
  type("8");
  EXPECT_THROW(forms::editForm(h.forms, horseForm(), false), platform::ScriptEnded);

  EXPECT_TRUE(rowTextAt(host.screen, 4, 69, "  8"));
  EXPECT_TRUE(rowTextAt(host.screen, 25, 26, " Must be between 20 and 150"));
}

}  // namespace
