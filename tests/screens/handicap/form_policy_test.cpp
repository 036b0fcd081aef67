#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "forms/form_engine.h"
#include "handicap/shell/race_form.h"
#include "horse_screen_fixture.h"
#include "screen_driver/screen_library.h"
#include "support/screen_expect.h"

// What the main program's engine adds to each of its forms: the background from the
// screen driver on the screen's border, the message line cleared after each field
// edit, and room for 19 fields.
namespace {

using HandicapForms = HorseScreen;

TEST_F(HandicapForms, TheBackgroundComesFromTheScreenDriverOnTheScreensBorder) {
  h.display = platform::DisplaySettings{false, 7, 0, 3};
  host.screen.setBorder(0);
  press(platform::keys::ESC_KEY);  // a fresh horse passes every check
  forms::editForm(h.forms, horseForm(), true);

  EXPECT_EQ(host.screen.border(), 3);
  const screen_driver::Screen* background = screen_driver::findScreen(
      *screen_driver::findLibrary(screen_driver::SCREEN_LIBRARY_NAME), "SPDSXBW");
  ASSERT_NE(background, nullptr);
  for (int column = 1; column <= 80; ++column) {
    EXPECT_EQ(host.screen.cell(1, column), screen_driver::screenCell(*background, 1, column))
        << column;
  }
}

TEST_F(HandicapForms, TheMessageLineIsClearedInTheScreenColoursAfterEachFieldEdit) {
  h.display = platform::DisplaySettings{true, 15, 1, 1};
  forms::FormDef form = handicap::makeRaceForm(h.race.header, true);
  form.onFieldLeft = [this](const forms::FieldTexts&, int field) {
    if (field == 1) {
      host.screen.moveCursor(25, 30);
      host.screen.writeText("HOOK");
    }
    return forms::FieldDecision::goOn();
  };
  press(platform::keys::DOWN);
  press(platform::keys::DOWN);
  EXPECT_THROW(forms::editForm(h.forms, form, true), platform::ScriptEnded);

  EXPECT_TRUE(rowTextAt(host.screen, 25, 30, "    "));
  EXPECT_EQ(host.screen.cell(25, 30).attribute, platform::makeAttribute(15, 1));
}

TEST_F(HandicapForms, HoldNineteenFieldsAtMost) {
  forms::FormDef form;
  form.fieldCount = 19;
  form.fieldRows.assign(20, R"(1,1,1,"C","U",,,0,7,0)");
  EXPECT_NO_THROW(forms::loadFieldTable(h.forms, form));
  form.fieldCount = 20;
  EXPECT_THROW(forms::loadFieldTable(h.forms, form), std::invalid_argument);
}

}  // namespace
