/*
 * Starts a new race. enterRace clears the horse count and the label, runs the race form on a
 * cleared screen, then asks whether the information is correct and whether to begin. A race
 * without a date skips both questions after one prompt and goes to the horses. A race with a date
 * loops the form until the player confirms it, and only a Y to beginning computes the race's day
 * number before horse entry.
 */
#include "handicap/shell/race_entry.h"

#include <string>

#include "handicap/core/day_number.h"
#include "handicap/shell/ask_yes_no.h"
#include "handicap/shell/race_form.h"
#include "platform/screen_routines.h"

namespace handicap {

namespace {

constexpr int QUESTION_ROW = 15;
constexpr int MISSING_DATE_HERTZ = 800;
constexpr double MISSING_DATE_TICKS = 5;
constexpr int CONFIRM_HERTZ = 600;
constexpr double CONFIRM_TICKS = 2;
// Each question wipes the message line under it to its own width first.
constexpr std::size_t CORRECT_WIPE = 36;
constexpr std::size_t BEGIN_WIPE = 37;

// The background here is 0 rather than the screen background, unlike wipeQuestion.
void wipeMessageLine(Handicapper& h, std::size_t blanks) {
  platform::showMessageLine(h.platform.screen, platform::MESSAGE_ROW, h.display.screenFore, 0,
                            std::string(blanks, ' '));
  h.platform.screen.showCursor(false);
}

void wipeQuestion(Handicapper& h) {
  platform::showMessageLine(h.platform.screen, platform::MESSAGE_ROW, h.display.screenFore,
                            h.display.screenBack, "  ");
}

// The missing date is asked for once; the horses come next whatever the answer.
Dialogue askForMissingDate(HandicapProgram& program, const forms::FormDef& form) {
  Handicapper& h = program.handicapper;
  h.platform.sound.tone(MISSING_DATE_HERTZ, MISSING_DATE_TICKS);
  platform::showMessageLine(h.platform.screen, platform::MESSAGE_ROW, h.display.screenBack,
                            h.display.screenFore, MISSING_RACE_DATE_QUESTION);
  // The answer is kept in program.lastAnswer, where the shared yes/no answer is held.
  program.lastAnswer = platform::waitYesNoKey(h.platform.keyboard);
  if (program.lastAnswer == 'Y') {
    wipeQuestion(h);
    forms::editForm(h.forms, form, false);
  }
  // A Y or an N alike leads next to horse entry.
  return Dialogue::EnterNewHorse;
}

}  // namespace

Dialogue enterRace(HandicapProgram& program) {
  Handicapper& h = program.handicapper;
  RaceHeader& header = h.race.header;
  // The count is reset before the form runs, so a race the player declines to begin has no horses.
  header.horseCount = 0;
  // The label of the race before must not stand over this race's horses, whichever
  // way the form is left.
  header.raceLabel = "None";

  platform::TextScreen& screen = h.platform.screen;
  screen.setColours(h.display.screenFore, h.display.screenBack);
  screen.setBorder(h.display.screenBorder);
  screen.moveCursor(1, 1);
  screen.showCursor(false);
  screen.clear();

  const forms::FormDef form = makeRaceForm(header, h.display.colourDisplay);
  forms::forgetLastForm(h.forms);
  forms::editForm(h.forms, form, true);
  // This is checked after the first pass only, so a race without a date never reaches the
  // confirmation loop.
  if (!raceDateGiven(header.raceDate)) {
    return askForMissingDate(program, form);
  }

  for (;;) {
    h.platform.sound.tone(CONFIRM_HERTZ, CONFIRM_TICKS);
    wipeMessageLine(h, CORRECT_WIPE);
    if (askYesNo(program, INFORMATION_CORRECT_QUESTION, QUESTION_ROW) == 'Y') {
      break;
    }
    wipeQuestion(h);
    // Reopens the form with the values as typed, not a fresh form.
    forms::editForm(h.forms, form, false);
  }

  wipeMessageLine(h, BEGIN_WIPE);
  // An answer other than Y leaves the count at 0 and the label None, so the handicapping menu
  // refuses Add a Horse.
  if (askYesNo(program, BEGIN_RACE_QUESTION, QUESTION_ROW) != 'Y') {
    return Dialogue::HandicappingMenu;
  }
  // The race's day number is set only here, once the player has begun the race with a date given.
  header.raceDay = dayNumber(h.race.tables.daysBeforeMonth, mmddyyOf(header.raceDate));
  return Dialogue::EnterNewHorse;
}

}  // namespace handicap
