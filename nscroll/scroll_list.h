#pragma once

#include <span>
#include <string>

#include "wind_rez/window_library.h"

namespace windows {

// The list in the active window: a bar moved with Up, Down, PgUp, PgDn, Home and End or
// by a hot letter, and chosen with Enter. items[0] is item 1; count items are shown. The
// mode is upper-cased in place: "S" keeps a pointer on the current item and returns
// on Tab as on Enter, "A" chooses an item as soon as its hot letter finds it.
// highlight is the hot letters' attribute, 0 for none of their own.
// selection: the item to start on (1 when out of range); returns the item chosen, 0
// on Esc, -1 on Tab in mode "S" with a single item. The window stays open and keeps
// the attribute of the last line written.
void SCRLWIND(WindowLibrary& lib, std::span<const std::string> items, int count, std::string& mode,
              int& selection, int highlight);

}  // namespace windows
