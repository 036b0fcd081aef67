/*
 * Checks that the four race fields are drawn at the columns, rows and widths their rows give. It
 * checks that Esc is held back while the race number is below its minimum of 1, and that typed
 * text is upper-cased and padded into the fields. It also checks that a date before the allowed
 * range is refused when the field is left.
 */
#include <gtest/gtest.h>

#include <string>

#include "forms/form_engine.h"
#include "unit/forms/form_harness.h"

// The race form's own rows on the engine, with the race entry's defaults.
namespace {

using forms::form_harness::FormHarness;

// The race number's default " 0" is below the field's minimum of 1, so the form cannot be left
// with that default unchanged.
const std::vector<std::string> RACE_DEFAULTS = {"", "01/01/91", " 0", ""};

// Field numbers follow the order of RACE_ROWS.
enum RaceField { TRACK = 1, DATE, NUMBER, REMARKS };

TEST(RaceForm, ShowsItsFieldsAtTheirPlaces) {
  FormHarness harness(forms::form_harness::RACE_ROWS, RACE_DEFAULTS);
  harness.run();
  EXPECT_EQ(harness.shown(9, 21, 34), std::string(34, ' '));
  EXPECT_EQ(harness.shown(11, 21, 8), "01/01/91");
  EXPECT_EQ(harness.shown(11, 41, 2), " 0");
  EXPECT_EQ(harness.shown(13, 16, 56), std::string(56, ' '));
  // The remarks field starts at column 16 and is 56 cells wide, so it ends at column 71. The
  // attribute differs between columns 71 and 72, which shows the field paints exactly its width.
  EXPECT_EQ(harness.host.screen.cell(13, 71).attribute, 0x70);
  EXPECT_EQ(harness.host.screen.cell(13, 72).attribute, 0x07);
}

TEST(RaceForm, EscAtOnceStopsAtTheRaceNumberBelowItsMinimum) {
  FormHarness harness(forms::form_harness::RACE_ROWS, RACE_DEFAULTS);
  harness.host.keyboard.script({platform::keys::ESC_KEY});
  harness.checkpoint([&] {
    // Esc on the first field is stopped at the race number, whose row begins at column 41. Column
    // 42 is its second cell.
    EXPECT_EQ(harness.engine.currentField, NUMBER);
    EXPECT_EQ(harness.shown(25, 18, 46), " The minimum value allowed in this field is  1");
    EXPECT_EQ(harness.host.screen.cursor().row, 11);
    EXPECT_EQ(harness.host.screen.cursor().column, 42);
  });
  harness.host.keyboard.scriptText("7");
  harness.host.keyboard.script({platform::keys::ESC_KEY});
  EXPECT_TRUE(harness.run());
  // Typing "7" leaves " 7", which is within 1..99, so the second Esc returns. The blank text
  // fields come back padded to their widths.
  EXPECT_EQ(harness.record, (std::vector<std::string>{std::string(34, ' '), "01/01/91", " 7",
                                                      std::string(56, ' ')}));
}

TEST(RaceForm, TakesATypedRace) {
  FormHarness harness(forms::form_harness::RACE_ROWS, RACE_DEFAULTS);
  harness.host.keyboard.scriptText("Aqueduct");
  harness.host.keyboard.script({platform::keys::ENTER_KEY});
  harness.host.keyboard.scriptText("100287");  // fills the date, which moves on
  harness.host.keyboard.scriptText("12");      // fills the race number
  harness.host.keyboard.scriptText("fast track, 6 fur");
  harness.host.keyboard.script({platform::keys::ESC_KEY});
  EXPECT_TRUE(harness.run());
  // "AQUEDUCT" is 8 characters plus 26 blanks, filling the 34-cell track field.
  EXPECT_EQ(harness.record[TRACK - 1], "AQUEDUCT" + std::string(26, ' '));
  EXPECT_EQ(harness.record[DATE - 1], "10/02/87");
  EXPECT_EQ(harness.record[NUMBER - 1], "12");
  // The 17 typed characters are upper-cased and padded with 39 blanks to fill 56 cells.
  EXPECT_EQ(harness.record[REMARKS - 1], "FAST TRACK, 6 FUR" + std::string(39, ' '));
}

TEST(RaceForm, ADateBeforeTheRangeIsRefusedWhenLeft) {
  FormHarness harness(forms::form_harness::RACE_ROWS, RACE_DEFAULTS);
  // Down moves from the track to the date. The six digits fill the date, and leaving it runs the
  // range check, which keeps the cursor on the date.
  harness.host.keyboard.script({platform::keys::DOWN});
  harness.host.keyboard.scriptText("123186");
  harness.run();
  EXPECT_EQ(harness.engine.currentField, DATE);
  EXPECT_EQ(harness.shown(25, 16, 48), "The date should be between 01/01/87 and 12/31/99");
  // The refused text stays in the field as typed.
  EXPECT_EQ(harness.text(DATE), "12/31/86");
}

}  // namespace
