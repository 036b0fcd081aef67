#pragma once

#include "forms/form_engine.h"
#include "handicap/core/race.h"

namespace handicap {

inline constexpr int RACE_FORM_NUMBER = 1;

enum RaceField { TRACK_NAME = 1, RACE_DATE, RACE_NUMBER, RACE_REMARKS };

// The race form: track name, race date, race number and remarks of the race header,
// over the background screen of the display's kind, left with Esc alone.
forms::FormDef makeRaceForm(RaceHeader& header, bool colourDisplay);

}  // namespace handicap
