#pragma once

#include "handicap/shell/dialogue.h"
#include "handicap/shell/handicapper.h"

namespace handicap {

// Enters a new horse for the race, starting from a cleared screen and a fresh horse
// form. Leads to the next new horse or, once the player stops or the list is full, to
// the rankings browser with the list ranked. A list already full takes no more horses.
Dialogue enterNewHorse(Handicapper& handicapper);

// Opens the horse in slot 1..horseCount in the horse form; once confirmed it is rated
// again, stored back in its slot and the list ranked. Leads to the rankings browser,
// also, at once, for a slot outside the list.
Dialogue updateHorse(Handicapper& handicapper, int slot);

}  // namespace handicap
