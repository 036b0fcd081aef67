/*
 * Runs the horse form for a new or an existing horse, then rates, stores and ranks it.
 * enterNewHorse and updateHorse prepare the screen, the form engine and the race's working horse.
 * Both then call runHorseEntry, which loops the form in editUntilConfirmed until the player
 * confirms, rates the working horse, and then stores it back in its slot or appends it to the
 * list. Before every move to the rankings browser the list is sorted and its ranking lines are
 * built. A race still labelled None gets its label only when the player declines another horse.
 */
#include "handicap/shell/horse_entry.h"

#include <string>
#include <string_view>

#include "handicap/core/day_number.h"
#include "handicap/core/ranking.h"
#include "handicap/core/rating.h"
#include "handicap/horse_form/horse_form.h"
#include "handicap/horse_form/horse_form_help.h"
#include "platform/screen_routines.h"

namespace handicap {

namespace {

enum class EntryMode { Add, Update };

constexpr std::string_view NEW_RACE_LABEL = "None";

constexpr int QUESTION_ROW = 19;
constexpr int RATING_ROW = 19;
constexpr int CONTINUE_ROW = 20;
constexpr int LIST_ROW = 21;

// Questions appear in reverse colours, with the background as the foreground, unlike the blank
// line that the form policy writes after each field edit.
void showMessage(Handicapper& h, std::string_view text) {
  platform::showMessageLine(h.platform.screen, platform::MESSAGE_ROW, h.display.screenBack,
                            h.display.screenFore, text);
}

void showHelpLine(Handicapper& h, int row, std::string_view text) {
  centreHelpLine(h.platform.screen, row, text);
}

void clearHelp(Handicapper& h) {
  clearHelpArea(h.platform.screen, h.display);
}

bool answeredYes(Handicapper& h) {
  return platform::waitYesNoKey(h.platform.keyboard) == 'Y';
}

// Runs the horse form until the player has a last-race date or does without one,
// is finished and confirms the figures. Every other answer reopens the form with the
// values as typed.
void editUntilConfirmed(Handicapper& h, bool freshForm) {
  const forms::FormDef form = makeHorseForm(h.race, h.platform, h.display);
  // The form is fresh only on the first pass; later passes reopen it with the values already
  // typed.
  for (bool fresh = freshForm;; fresh = false) {
    forms::editForm(h.forms, form, fresh);
    clearHelp(h);
    // When there is no last-race date, a Y goes straight back to the form and any other key goes
    // on to the finished question.
    if (!raceDateGiven(h.race.workingHorse.lastRaceDate)) {
      h.platform.sound.tone(1200, 5);
      showMessage(h, "You haven't entered date of last race. Do it now? (Y/N) ");
      if (answeredYes(h)) {
        continue;
      }
    }
    h.platform.sound.tone(1200, 5);
    showMessage(h, " Are you finished handicapping this Horse? (Y/N) ");
    if (!answeredYes(h)) {
      continue;
    }
    clearHelp(h);
    h.platform.sound.tone(1200, 2);
    showHelpLine(h, QUESTION_ROW, "Is this information correct? (Y/N)");
    // An answer other than Y here also reopens the form with its values.
    if (answeredYes(h)) {
      return;
    }
  }
}

Dialogue rankAndBrowse(Race& race) {
  sortHorses(race);
  buildRankingLines(race);
  return Dialogue::RankingsBrowser;
}

Dialogue runHorseEntry(Handicapper& h, EntryMode mode, bool freshForm) {
  Race& race = h.race;
  RaceHeader& header = race.header;
  editUntilConfirmed(h, freshForm);
  // The horse is rated before it is stored, so both the slot and the ranking get the new rating.
  rateWorkingHorse(race);
  clearHelp(h);
  showHelpLine(h, RATING_ROW, ratingMessage(race.workingHorse));

  // An update stores the horse in the slot it was loaded from and leaves horseCount as it was.
  if (mode == EntryMode::Update) {
    showHelpLine(h, CONTINUE_ROW, "Hit Any Key to Continue.");
    platform::waitAnyKey(h.platform.keyboard);
    storeWorkingHorse(race, race.currentSlot);
    return rankAndBrowse(race);
  }

  showHelpLine(h, LIST_ROW, "Add this horse to the list? (Y/N)");
  // A full list takes no 17th horse: the player is told it is full below.
  if (answeredYes(h) && header.horseCount < MAX_HORSES) {
    // Slots run from 1 to horseCount, so with 4 horses entered the new one makes the count 5 and
    // goes to slot 5.
    ++header.horseCount;
    race.currentSlot = header.horseCount;
    storeWorkingHorse(race, race.currentSlot);
    clearHelp(h);
  }

  // This is reached whether or not the horse was added, for example when the 16th horse has just
  // been stored.
  if (header.horseCount >= MAX_HORSES) {
    h.platform.sound.tone(800, 2);
    h.platform.sound.tone(1200, 3);
    showHelpLine(h, LIST_ROW, "16 horses entered. Strike any key.");
    platform::waitAnyKey(h.platform.keyboard);
    return rankAndBrowse(race);
  }

  h.platform.sound.tone(1200, 2);
  showHelpLine(h, LIST_ROW, "Do you want to handicap another horse? (Y/N)");
  if (answeredYes(h)) {
    return Dialogue::EnterNewHorse;
  }
  sortHorses(race);
  // Only a race still labelled None gets a label, so a label already set stays through later
  // additions.
  if (header.raceLabel == NEW_RACE_LABEL) {
    header.raceLabel = raceLabelFor(header);
  }
  buildRankingLines(race);
  return Dialogue::RankingsBrowser;
}

}  // namespace

Dialogue enterNewHorse(Handicapper& handicapper) {
  platform::TextScreen& screen = handicapper.platform.screen;
  const platform::DisplaySettings& display = handicapper.display;
  screen.setColours(display.screenFore, display.screenBack);
  screen.setBorder(display.screenBorder);
  screen.moveCursor(1, 1);
  screen.showCursor(false);
  screen.clear();
  forms::forgetLastForm(handicapper.forms);
  return runHorseEntry(handicapper, EntryMode::Add, true);
}

Dialogue updateHorse(Handicapper& handicapper, int slot) {
  Race& race = handicapper.race;
  // A slot outside 1..horseCount, including any slot while the list is empty, goes back to the
  // browser with nothing changed.
  if (slot < 1 || slot > race.header.horseCount) {
    return Dialogue::RankingsBrowser;
  }
  race.currentSlot = static_cast<std::int16_t>(slot);
  loadWorkingHorse(race, slot);
  forms::forgetLastForm(handicapper.forms);
  return runHorseEntry(handicapper, EntryMode::Update, false);
}

}  // namespace handicap
