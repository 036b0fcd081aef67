/*
 * Binds the horse form to the race's working horse. HORSE_FIELD_ROWS gives each field's place,
 * width, type, picture and range, and FIELD_VALUES names the working-horse member behind each
 * field in the same order, so field n maps to FIELD_VALUES[n-1]. horseToFields and fieldsToHorse
 * walk that array, copying text members as they stand and turning 16-bit number members into
 * decimal text and back. makeHorseForm hands these conversions, the defaults, the help and the
 * field checks to the form engine as hooks that hold the race, platform and display by reference.
 */
#include "handicap/horse_form/horse_form.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "common/text_rules.h"
#include "handicap/core/whole_number.h"
#include "handicap/horse_form/horse_form_checks.h"
#include "handicap/horse_form/horse_form_help.h"
#include "platform/key.h"
#include "screen_driver/screen_names.h"

namespace handicap {

namespace {

// column, row, width, type, picture, minimum, maximum, foreground, background, literals
const std::vector<std::string> HORSE_FIELD_ROWS = {
    R"(50,2,29,"C","UUUUUUUUUUUUUUUUUUUUUUUUUUUUU",,,0,7,0)",
    R"(26,4,2,"N","##",1,12,0,7,0)",
    R"(43,4,2,"N","##",1,12,0,7,0)",
    R"(69,4,3,"N","###",0,200,0,7,0)",
    R"(73,4,3,"N","###",0,200,0,7,0)",
    R"(24,6,4,"C","88:8",,,0,7,1)",
    R"(38,6,6,"C","8:88:8",,,0,7,2)",
    R"(69,6,1,"C","U",,,0,7,0)",
    R"(27,8,1,"Y","U",,,0,7,0)",
    R"(71,8,2,"N","##",0,99,0,7,0)",
    R"(31,10,3,"N","###",90,150,0,7,0)",
    R"(49,10,3,"N","###",90,150,0,7,0)",
    R"(55,12,1,"Y","U",,,0,7,0)",
    R"(74,12,1,"Y","U",,,0,7,0)",
    R"(23,14,2,"N","##",1,30,0,7,0)",
    R"(61,14,1,"Y","U",,,0,7,0)",
    R"(36,16,1,"C","U",,,0,7,0)",
    R"(51,16,8,"D","88/88/88",      ,      ,0,7,2)",
    R"(78,16,1,"Y","U",,,0,7,0)",
};

using TextValue = std::string WorkingHorse::*;
using NumberValue = std::int16_t WorkingHorse::*;
using HorseValue = std::variant<TextValue, NumberValue>;

// The working-horse value behind each field, in field order.
constexpr std::array<HorseValue, HORSE_FIELD_COUNT> FIELD_VALUES = {
    &WorkingHorse::name,         &WorkingHorse::lastDistance,
    &WorkingHorse::thisDistance, &WorkingHorse::speedRating,
    &WorkingHorse::trackVariant, &WorkingHorse::halfMileTime,
    &WorkingHorse::finalTime,    &WorkingHorse::sex,
    &WorkingHorse::wonLastRace,  &WorkingHorse::lengthsBehind,
    &WorkingHorse::lastWeight,   &WorkingHorse::thisWeight,
    &WorkingHorse::jockeyLast,   &WorkingHorse::jockeyThis,
    &WorkingHorse::postPosition, &WorkingHorse::beatenFavourite,
    &WorkingHorse::classMove,    &WorkingHorse::lastRaceDate,
    &WorkingHorse::firstAtTrack,
};

// Merges the two lambdas into one visitor, so std::visit calls whichever matches the member
// pointer the variant holds: the text one for string members, the number one for int16 members.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Deduction guide that lets Overloaded{...} be built straight from lambdas, whose types cannot be
// named.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

const std::vector<std::string>& horseFieldRows() {
  return HORSE_FIELD_ROWS;
}

// Field numbers are 1-based, so fieldText[0] is never written. Numbers come out of std::to_string
// unpadded, e.g. a lastDistance of 7 becomes "7".
void horseToFields(const WorkingHorse& horse, forms::FieldTexts& fieldText) {
  for (int n = 1; n <= HORSE_FIELD_COUNT; ++n) {
    std::string& text = fieldText[static_cast<std::size_t>(n)];
    std::visit(Overloaded{[&](TextValue value) { text = horse.*value; },
                          [&](NumberValue value) { text = std::to_string(horse.*value); }},
               FIELD_VALUES[static_cast<std::size_t>(n - 1)]);
  }
}

void fieldsToHorse(const forms::FieldTexts& fieldText, WorkingHorse& horse) {
  for (int n = 1; n <= HORSE_FIELD_COUNT; ++n) {
    const std::string& text = fieldText[static_cast<std::size_t>(n)];
    std::visit(Overloaded{[&](TextValue value) { horse.*value = text; },
                          [&](NumberValue value) {
                            // wholeNumber16 rounds half to even and holds the result to the 16-bit
                            // range, so a text read as 2.5 stores 2 and one read as 70000 stores
                            // 32767.
                            horse.*value = wholeNumber16(common::textToNumber(text));
                          }},
               FIELD_VALUES[static_cast<std::size_t>(n - 1)]);
  }
}

// Every hook captures by reference, so the returned form must not be run after race, platform or
// display has gone.
forms::FormDef makeHorseForm(Race& race, platform::Platform& platform,
                             const platform::DisplaySettings& display) {
  forms::FormDef form;
  form.formNumber = HORSE_FORM_NUMBER;
  form.fieldCount = HORSE_FIELD_COUNT;
  form.backgroundScreen = std::string(
      screen_driver::screenFor(screen_driver::HORSE_FORM_SCREEN, display.colourDisplay));
  // A one-character string holding only the Esc code, so Esc is the sole key that finishes the
  // form.
  form.exitKeys = std::string(1, static_cast<char>(platform::keys::ESC));
  form.fieldRows = horseFieldRows();
  form.loadDefaults = [&race] { resetWorkingHorse(race); };
  form.recordToFields = [&race](forms::FieldTexts& texts) {
    horseToFields(race.workingHorse, texts);
  };
  form.fieldsToRecord = [&race](const forms::FieldTexts& texts) {
    fieldsToHorse(texts, race.workingHorse);
  };
  form.onFieldEntered = [&platform, &display](int field) {
    showHorseFieldHelp(platform.screen, display, field);
  };
  // The check's decision goes back to the engine unchanged: go on, or go to the field the
  // rejection names.
  form.onFieldLeft = [&platform, &display](const forms::FieldTexts& texts, int field) {
    return checkHorseFieldLeft(platform, display, texts, field);
  };
  return form;
}

}  // namespace handicap
