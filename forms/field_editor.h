#pragma once

namespace forms {

struct FormEngine;

// Edits the current field until the user leaves it (the field's check passed) or
// presses an exit key (formDone). Keys come one at a time from the keyboard.
void editCurrentField(FormEngine& engine);

}  // namespace forms
