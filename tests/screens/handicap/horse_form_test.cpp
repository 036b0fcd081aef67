/*
 * Checks the horse form that makeHorseForm builds, and the two conversions between a WorkingHorse
 * and the form's field texts. Field n's text is kept in slot n of fieldText for n from 1 to 19.
 * horseToFields fills these slots in field order, and fieldsToHorse parses them back, rounding the
 * numeric fields. The last test runs the form editor on a fresh form and checks both the defaults
 * stored into the working horse and where they appear on screen.
 */
#include "handicap/horse_form/horse_form.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/field_table.h"
#include "horse_screen_fixture.h"
#include "support/screen_expect.h"

namespace {

using HorseForm = HorseScreen;

// The exit-key string holds nothing but the Esc character. Each field row must parse, pass
// requireUsableField, and carry foreground 0 on background 7.
TEST_F(HorseForm, IsFormTwoOfNineteenFieldsEndedByEscAlone) {
  const forms::FormDef form = horseForm();
  EXPECT_EQ(form.formNumber, 2);
  EXPECT_EQ(form.fieldCount, 19);
  EXPECT_EQ(form.exitKeys, "\x1b");
  ASSERT_EQ(form.fieldRows.size(), 19U);
  // The first three numbers match where the fresh-form test finds each value: field 1 at row 2,
  // column 50, 29 wide, and field 18 at row 16, column 51, 8 wide.
  EXPECT_EQ(form.fieldRows[0], R"(50,2,29,"C","UUUUUUUUUUUUUUUUUUUUUUUUUUUUU",,,0,7,0)");
  EXPECT_EQ(form.fieldRows[17], R"(51,16,8,"D","88/88/88",      ,      ,0,7,2)");
  for (const std::string& row : form.fieldRows) {
    const forms::FieldDef field = forms::parseFieldRow(row);
    EXPECT_NO_THROW(forms::requireUsableField(field)) << row;
    EXPECT_EQ(field.foreColor, 0) << row;
    EXPECT_EQ(field.backColor, 7) << row;
  }
}

// makeHorseForm reads colourDisplay each time it is called, so the form is rebuilt after each
// change of the flag.
TEST_F(HorseForm, BackgroundFollowsTheMonitorType) {
  h.display.colourDisplay = true;
  EXPECT_EQ(horseForm().backgroundScreen, "SPEEDSEX");
  h.display.colourDisplay = false;
  EXPECT_EQ(horseForm().backgroundScreen, "SPDSXBW");
}

// thisDistance is set to 6 so that field 3 differs from field 2's 4; with equal values, swapping
// the two distance fields would go unnoticed. Numbers become unpadded text here, even though the
// screen shows them right-aligned.
TEST_F(HorseForm, FieldsFollowTheWorkingHorseInFieldOrder) {
  handicap::WorkingHorse horse = workedExampleHorse(" NORTHERN GALE");
  horse.thisDistance = 6;
  handicap::horseToFields(horse, h.forms.fieldText);
  const std::vector<std::string> expected = {" NORTHERN GALE",
                                             "4",
                                             "6",
                                             "85",
                                             "17",
                                             "45:3",
                                             "1:10:2",
                                             "M",
                                             "N",
                                             "2",
                                             "117",
                                             "114",
                                             "N",
                                             "Y",
                                             "3",
                                             "N",
                                             "D",
                                             "01/15/90",
                                             "N"};
  // expected is 0-based while fieldText is indexed by field number, hence the n - 1.
  for (int n = 1; n <= 19; ++n) {
    EXPECT_EQ(h.forms.fieldText[static_cast<std::size_t>(n)],
              expected[static_cast<std::size_t>(n - 1)])
        << "field " << n;
  }
}

// Texts with leading blanks must still parse as numbers. Post position "12.5" lies halfway, and
// rounding it half up would give 13 instead of the expected 12.
TEST_F(HorseForm, FieldsGoBackToTheirOwnValuesNumbersRounded) {
  const std::vector<std::string> texts = {
      " SEA LANE", " 2",  "11", " 93", "  7",  "47:1", "1:12:3", "F",        "Y", " 0",
      "120",       " 98", "Y",  "N",   "12.5", "Y",    "U",      "03/04/90", "Y"};
  for (int n = 1; n <= 19; ++n) {
    h.forms.fieldText[static_cast<std::size_t>(n)] = texts[static_cast<std::size_t>(n - 1)];
  }
  // The horse starts default-constructed, so a value that differs from its default can only have
  // come from the texts set above.
  handicap::WorkingHorse horse;
  handicap::fieldsToHorse(h.forms.fieldText, horse);

  EXPECT_EQ(horse.name, " SEA LANE");
  EXPECT_EQ(horse.lastDistance, 2);
  EXPECT_EQ(horse.thisDistance, 11);
  EXPECT_EQ(horse.speedRating, 93);
  EXPECT_EQ(horse.trackVariant, 7);
  EXPECT_EQ(horse.halfMileTime, "47:1");
  EXPECT_EQ(horse.finalTime, "1:12:3");
  EXPECT_EQ(horse.sex, "F");
  EXPECT_EQ(horse.wonLastRace, "Y");
  EXPECT_EQ(horse.lengthsBehind, 0);
  EXPECT_EQ(horse.lastWeight, 120);
  EXPECT_EQ(horse.thisWeight, 98);
  EXPECT_EQ(horse.jockeyLast, "Y");
  EXPECT_EQ(horse.jockeyThis, "N");
  EXPECT_EQ(horse.postPosition, 12) << "a half goes to the even neighbour";
  EXPECT_EQ(horse.beatenFavourite, "Y");
  EXPECT_EQ(horse.classMove, "U");
  EXPECT_EQ(horse.lastRaceDate, "03/04/90");
  EXPECT_EQ(horse.firstAtTrack, "Y");
}

// The working horse holds another horse's figures when the form opens. With the fresh flag set,
// those figures are replaced by new-horse defaults before Esc is read.
TEST_F(HorseForm, FreshFormShowsTheDefaultsOfANewHorse) {
  h.race.workingHorse = workedExampleHorse(" OLD HORSE");
  press(platform::keys::ESC_KEY);
  forms::editForm(h.forms, horseForm(), true);

  EXPECT_EQ(h.race.workingHorse.lastDistance, 1);
  EXPECT_EQ(h.race.workingHorse.lengthsBehind, 1);
  EXPECT_EQ(h.race.workingHorse.lastWeight, 100);
  EXPECT_EQ(h.race.workingHorse.halfMileTime, "00:0");
  // This is the screen captured as Esc was read. Numbers are right-aligned in their field width ("
  // 1" for last distance), and the empty date shows only its slashes.
  const platform::TextScreen& shown = seenAtKeyFromEnd(1);
  EXPECT_TRUE(rowTextAt(shown, 2, 50, std::string(29, ' ')));
  EXPECT_TRUE(rowTextAt(shown, 4, 26, " 1"));
  EXPECT_TRUE(rowTextAt(shown, 6, 24, "00:0"));
  EXPECT_TRUE(rowTextAt(shown, 6, 38, "0:00:0"));
  EXPECT_TRUE(rowTextAt(shown, 10, 31, "100"));
  EXPECT_TRUE(rowTextAt(shown, 16, 51, "  /  /  "));
  EXPECT_TRUE(rowTextAt(shown, 16, 78, "N"));
}

}  // namespace
