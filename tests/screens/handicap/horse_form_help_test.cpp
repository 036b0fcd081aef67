/*
 * Checks the help text that showHorseFieldHelp writes into the band of rows 18 to 21 for each
 * horse-form field, and that clearHelpArea blanks only that band. Each test either calls the help
 * or clear function directly on the headless screen, or scripts keys and runs the form editor, and
 * then reads cells back with the screen-expectation helpers. In the wipe tests the order of calls
 * matters, because a new field's help has to overwrite whatever the previous field left in the
 * band.
 */
#include "handicap/horse_form/horse_form_help.h"

#include <gtest/gtest.h>

#include <string>

#include "handicap/horse_form/horse_form.h"
#include "horse_screen_fixture.h"
#include "support/screen_expect.h"

namespace {

using HorseFormHelp = HorseScreen;

// 59 blanks is the width of the help band, from column 2 to column 60: in the clearing test,
// column 1 and columns 61 to 80 keep their characters (1 + 59 + 20 = 80).
const std::string HELP_BLANKS(59, ' ');

// Rows and columns are 1-based screen positions, and text is compared from that column onward.
struct HelpLineCase {
  int field;
  int row;
  int column;
  std::string text;
};

// One line of a field's help, where it must stand; trailing blanks count in the
// centring.
const HelpLineCase HELP_LINE_CASES[] = {
    {1, 19, 8, "Type a space, followed by the horse's name."},
    {2, 18, 5, "Enter the number opposite the appropriate distance"},
    {2, 19, 3, "1> 4-1/2 FUR  4> 6 FUR      7> 1 mi      10> 1-1/8 mi"},
    {2, 21, 3, "3> 5-1/2 FUR  6> 7 FUR      9> 1-1/16 m  12> 1-1/2 mi"},
    {3, 18, 5, "Enter the number opposite the appropriate distance"},
    {3, 20, 3, "2> 5 FUR      5> 6-1/2 FUR  8> 1 mi 70   11> 1-1/4 mi"},
    {6, 19, 9, "1/2-mile point in horse's last race       "},
    {9, 19, 9, "track, type \"Y\" in thie space. If the     "},
    {9, 20, 9, "horse did not win its last race type \"N\"  "},
    {16, 21, 5, "orite, look for a \"*\" next to his dollar odds.   "},
    {17, 18, 23, "CLASS FACTORS"},
    {17, 19, 9, "If horse is moving UP in class, type \"U\"  "},
    {18, 20, 20, "Use MM/DD/YY format."},
    {19, 20, 17, "Type a \"Y\" in this blank."},
};

// All cases run in one loop on the same screen, so each call must replace what the previous field
// drew; a field with several lines is shown again for each of its cases.
TEST_F(HorseFormHelp, EachFieldShowsItsLinesCentredInTheHelpArea) {
  for (const HelpLineCase& c : HELP_LINE_CASES) {
    handicap::showHorseFieldHelp(host.screen, h.display, c.field);
    EXPECT_TRUE(rowTextAt(host.screen, c.row, c.column, c.text)) << "field " << c.field;
  }
}

// Field 3's help must leave every cell exactly as field 2's did, and it is compared cell by cell
// with a snapshot taken after field 2.
TEST_F(HorseFormHelp, DistanceFieldsShareOneHelp) {
  handicap::showHorseFieldHelp(host.screen, h.display, 2);
  const std::vector<platform::Cell> lastDistanceHelp = allCells(host.screen);
  handicap::showHorseFieldHelp(host.screen, h.display, 3);
  EXPECT_TRUE(sameCells(lastDistanceHelp, host.screen));
}

// Field 2's help covers four rows and field 1's covers one row of 43 characters, so switching to
// field 1 must blank rows 18, 20 and 21 across all 59 columns in the attribute built from the
// colours set here.
TEST_F(HorseFormHelp, ANewFieldWipesTheLinesOfTheLastOne) {
  h.display = platform::DisplaySettings{true, 15, 1, 1};
  handicap::showHorseFieldHelp(host.screen, h.display, 2);
  handicap::showHorseFieldHelp(host.screen, h.display, 1);

  // Row 19 is left out because field 1's line now occupies it.
  for (int row : {18, 20, 21}) {
    EXPECT_TRUE(rowTextAt(host.screen, row, 2, HELP_BLANKS));
    EXPECT_TRUE(attributeRunAt(host.screen, row, 2, 59, platform::makeAttribute(15, 1)));
  }
  EXPECT_TRUE(attributeRunAt(host.screen, 19, 8, 43, platform::makeAttribute(15, 1)))
      << "help is written in the screen colours";
}

// 480 '#' characters written from row 17, column 1 wrap over six 80-column rows, filling rows 17
// to 22, so the blanks can only come from clearHelpArea.
TEST_F(HorseFormHelp, ClearingLeavesEverythingOutsideTheArea) {
  host.screen.setColours(7, 0);
  host.screen.moveCursor(17, 1);
  host.screen.writeText(std::string(80 * 6, '#'));
  handicap::clearHelpArea(host.screen, h.display);

  EXPECT_TRUE(rowTextAt(host.screen, 17, 1, std::string(80, '#')));
  EXPECT_TRUE(rowTextAt(host.screen, 22, 1, std::string(80, '#')));
  for (int row = 18; row <= 21; ++row) {
    EXPECT_TRUE(rowTextAt(host.screen, row, 1, "#" + HELP_BLANKS + std::string(20, '#')));
  }
}

// The three captures are taken as Down, Down and Esc are read. The first shows field 1 with the
// cursor not yet moved. The next two show fields 2 and 3, which both carry the shared distance
// help.
TEST_F(HorseFormHelp, HelpAppearsAsTheCursorArrivesInAField) {
  h.race.workingHorse = workedExampleHorse(" NORTHERN GALE");
  press(platform::keys::DOWN);
  press(platform::keys::DOWN);
  press(platform::keys::ESC_KEY);
  forms::editForm(h.forms, horseForm(), false);

  EXPECT_TRUE(rowTextAt(seenAtKeyFromEnd(3), 19, 2, HELP_BLANKS)) << "field 1 starts without help";
  EXPECT_TRUE(rowTextAt(seenAtKeyFromEnd(2), 18, 5, "Enter the number opposite"));
  EXPECT_TRUE(rowTextAt(seenAtKeyFromEnd(1), 18, 5, "Enter the number opposite"));
}

}  // namespace
