#pragma once

#include "forms/form_engine.h"
#include "handicap/core/race.h"
#include "handicap/core/working_horse.h"

inline constexpr int HORSE_FORM_NUMBER = 2;  // the race form is 1
inline constexpr int HORSE_FIELD_COUNT = 19;

// Writes the working horse's 19 values into fieldText 1..19 in field order, numbers
// as decimal text.
void horseToFields(const WorkingHorse& horse, FormEngine& engine);

// Reads fieldText 1..19 back into the working horse: texts as they stand, numbers by
// their value rounded to whole numbers.
void fieldsToHorse(const FormEngine& engine, WorkingHorse& horse);

// The horse form over the race's working horse: its 19 fields, the colour or
// monochrome background, Esc alone to finish, defaults from a fresh horse, and the
// help and checks of each field.
FormDef makeHorseForm(Race& race, bool colourDisplay);
