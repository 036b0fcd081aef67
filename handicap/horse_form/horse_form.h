#pragma once

#include <string>
#include <vector>

#include "forms/form_engine.h"
#include "handicap/core/race.h"
#include "handicap/core/working_horse.h"
#include "platform/display_settings.h"
#include "platform/platform.h"

namespace handicap {

inline constexpr int HORSE_FORM_NUMBER = 2;  // the race form is 1
inline constexpr int HORSE_FIELD_COUNT = 19;

// The horse form's field table: one row per field, in field order.
const std::vector<std::string>& horseFieldRows();

// Writes the working horse's 19 values into fieldText 1..19 in field order, numbers
// as decimal text. Pre: fieldText has room for index 19.
void horseToFields(const WorkingHorse& horse, forms::FieldTexts& fieldText);

// Reads fieldText 1..19 back into the working horse: texts as they stand, numbers by
// their value rounded to whole numbers.
void fieldsToHorse(const forms::FieldTexts& fieldText, WorkingHorse& horse);

// The horse form over the race's working horse: its 19 fields, the colour or
// monochrome background as the display asks, Esc alone to finish, defaults from a
// fresh horse, and the help and checks of each field, shown on the platform's screen.
forms::FormDef makeHorseForm(Race& race, platform::Platform& platform,
                             const platform::DisplaySettings& display);

}  // namespace handicap
