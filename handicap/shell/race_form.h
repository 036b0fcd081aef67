#pragma once

#include <string>
#include <string_view>

#include "forms/form_engine.h"
#include "handicap/core/race.h"

inline constexpr int RACE_FORM_NUMBER = 1;

// The race form: track name, race date, race number and remarks of the race header,
// over the background screen of the display's kind, left with Esc alone.
FormDef makeRaceForm(RaceHeader& header, bool colourDisplay);

// The date key YYMMDD of a "MM/DD/YY" date: its characters 7-8, 1-2 and 4-5. A blank
// date gives six blanks.
std::string raceDateKey(std::string_view raceDate);

// A race date counts only when it lies after 1 October 1987 (the key compared as
// text); the blank date never does.
bool raceDateGiven(std::string_view raceDate);
