/*
 * Judges the horse form's field texts as the player leaves each field. FIELD_CHECKS lists checks
 * tied to single fields, each with a test over all the field texts and the rejection it gives, and
 * horseFieldRejection scans it in order, stopping at the first failure for the field.
 * checkHorseFieldLeft turns that rejection into a tone, a message line, the help of the field to
 * revisit and a decision that moves the player there. Checks read only the texts as typed, never
 * the working horse.
 */
#include "handicap/horse_form/horse_form_checks.h"

#include <array>
#include <initializer_list>

#include "common/text_rules.h"
#include "handicap/core/whole_number.h"
#include "handicap/horse_form/horse_form_help.h"
#include "platform/screen_routines.h"

namespace handicap {

namespace {

// A field number past the end of the texts yields an empty view rather than an out-of-range read.
std::string_view textOf(const forms::FieldTexts& texts, int field) {
  const auto index = static_cast<std::size_t>(field);
  return index < texts.size() ? std::string_view(texts[index]) : std::string_view();
}

// Characters first..first+count-1 (1-based) of the text, as far as it reaches.
std::string_view cells(std::string_view text, std::size_t first, std::size_t count) {
  // first is 1-based; a start past the end gives an empty view, and substr cuts count short at the
  // end, e.g. cells("12/3", 4, 2) is "3".
  return first > text.size() ? std::string_view() : text.substr(first - 1, count);
}

int valueOf(std::string_view text) {
  return wholeNumber16(common::textToNumber(text));
}

bool oneOf(std::string_view text, std::initializer_list<std::string_view> allowed) {
  for (const std::string_view answer : allowed) {
    if (text == answer) {
      return true;
    }
  }
  return false;
}

// Times are kept in fifths of a second, so the last character must be 0 to 4: "48:4" passes,
// "48:5" fails, and an empty text fails.
bool fifthsInLastCell(std::string_view time) {
  return !time.empty() && time.back() >= '0' && time.back() <= '4';
}

struct FieldCheck {
  int field;
  // A plain function pointer; the captureless lambdas in the table convert to it, which lets
  // FIELD_CHECKS be constexpr.
  bool (*passes)(const forms::FieldTexts&);
  HorseFieldRejection rejection;
};

// Each field's checks in the order they run; the first failure ends that field's checks.
constexpr std::array FIELD_CHECKS = {
    FieldCheck{4,
               [](const forms::FieldTexts& t) {
                 const int speed = valueOf(textOf(t, 4));
                 return speed >= 20 && speed <= 150;
               },
               {" Must be between 20 and 150", 1200, 2, 4}},
    FieldCheck{6,
               [](const forms::FieldTexts& t) {
                 const std::string_view time = textOf(t, 6);
                 // The bounds compare as strings, character by character, so they hold only while
                 // the text keeps the "88:8" layout: "48:2" passes, "38:9" fails on its first
                 // character.
                 return time >= "39:0" && time <= "59:9";
               },
               {" Time less than 39:0 or greater than 59:9 ", 1200, 5, 6}},
    FieldCheck{6,
               [](const forms::FieldTexts& t) { return fifthsInLastCell(textOf(t, 6)); },
               {" You must use FIFTHS in last digit here here (0-4). ", 1200, 5, 6}},
    // The lower bound is 0:50:0 although the message names 1:00:0.
    FieldCheck{7,
               [](const forms::FieldTexts& t) {
                 const std::string_view time = textOf(t, 7);
                 // Again a string comparison, e.g. "1:48:2" passes because "0" < "1" < "2" in the
                 // first character.
                 return time >= "0:50:0" && time <= "2:30:0";
               },
               {" Time less than 1:00:0 or greater than 2:30:00 ", 1200, 5, 7}},
    FieldCheck{7,
               [](const forms::FieldTexts& t) { return fifthsInLastCell(textOf(t, 7)); },
               {" You must use FIFTHS in last digit here (0-4). ", 1200, 5, 7}},
    FieldCheck{7,
               [](const forms::FieldTexts& t) { return cells(textOf(t, 7), 3, 2) <= "59"; },
               {" Can't have a number of seconds greater than 59. ", 1200, 5, 7}},
    FieldCheck{8,
               [](const forms::FieldTexts& t) {
                 // Exact comparison against each allowed answer.
                 return oneOf(textOf(t, 8), {"M", "F", "N"});
               },
               {"Must be M, F or N", 800, 2, 8}},
    // A winner finished no lengths behind; a loser some. The answer to fix may be
    // either, so the player goes back to the question of whether it won.
    FieldCheck{10,
               [](const forms::FieldTexts& t) {
                 const int lengths = valueOf(textOf(t, 10));
                 const std::string_view won = textOf(t, 9);
                 // Lengths 3 with "Y" fails and lengths 0 with "N" fails; a won text that is
                 // neither "Y" nor "N" passes whatever the lengths.
                 return !(lengths > 0 && won == "Y") && !(lengths == 0 && won == "N");
               },
               {" Inconsistency in winner/lengths behind entries ", 1200, 5, 9}},
    FieldCheck{17,
               [](const forms::FieldTexts& t) {
                 return oneOf(textOf(t, 17), {"U", "D", "S"});
               },
               {" Class must be U, D or S ", 1200, 5, 17}},
    FieldCheck{18,
               [](const forms::FieldTexts& t) {
                 // The date follows the "88/88/88" picture: month in characters 1-2, day in 4-5,
                 // year in 7-8, e.g. "12/25/90" gives 12, 25 and 90.
                 const int month = valueOf(cells(textOf(t, 18), 1, 2));
                 return month >= 1 && month <= 12;
               },
               {" Please enter a month between 1 and 12 ", 1200, 5, 18}},
    FieldCheck{18,
               [](const forms::FieldTexts& t) {
                 const int day = valueOf(cells(textOf(t, 18), 4, 2));
                 return day >= 1 && day <= 31;
               },
               {" Please enter a day between 1 and 31 ", 1200, 5, 18}},
    FieldCheck{18,
               [](const forms::FieldTexts& t) { return valueOf(cells(textOf(t, 18), 7, 2)) >= 85; },
               {" Please enter a valid year ", 1200, 5, 18}},
};

}  // namespace

// Table order decides which message is shown: for "60:7" in field 6 the range check fails before
// the fifths check is reached. A field with no entries, such as 1, always passes.
std::optional<HorseFieldRejection> horseFieldRejection(const forms::FieldTexts& fieldText,
                                                       int field) {
  for (const FieldCheck& check : FIELD_CHECKS) {
    if (check.field == field && !check.passes(fieldText)) {
      return check.rejection;
    }
  }
  return std::nullopt;
}

forms::FieldDecision checkHorseFieldLeft(platform::Platform& platform,
                                         const platform::DisplaySettings& display,
                                         const forms::FieldTexts& fieldText, int field) {
  const std::optional<HorseFieldRejection> rejection = horseFieldRejection(fieldText, field);
  if (!rejection) {
    return forms::FieldDecision::goOn();
  }
  platform.sound.tone(rejection->hertz, rejection->ticks);
  platform::showMessageLine(platform.screen, platform::MESSAGE_ROW, display.screenBack,
                            display.screenFore, rejection->message);
  showHorseFieldHelp(platform.screen, display, rejection->nextField);
  // nextField equals the field left for every check but the lengths one, which sends the player
  // back to field 9.
  return forms::FieldDecision::goTo(rejection->nextField);
}

}  // namespace handicap
