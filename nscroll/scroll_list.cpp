/*
 * Runs the scrolling list for SCRLWIND in the active window. A ListSession holds the texts, a
 * ListItem per item and three positions: current, the item under the bar; barRow, its text row;
 * and indicatorRow, where the position mark sits on the right frame. Each loop pass runs refresh,
 * which skips dividers, sets the pointer and moves the mark. It then draws the bar and reads keys
 * until stepFor gives a nonzero step, and move redraws the old line and scrolls when the new row
 * leaves the page. Esc, Enter, Tab in mode "S" and a hot letter in mode "A" end the loop.
 */
#include "nscroll/scroll_list.h"

#include <algorithm>
#include <array>
#include <vector>

#include "nscroll/list_colours.h"
#include "nscroll/list_items.h"
#include "nscroll/read_key_code.h"
#include "wind_rez/library_error.h"
#include "wind_rez/library_setup.h"
#include "wind_rez/window_text.h"

namespace windows {

namespace {

struct ListSession {
  WindowLibrary& lib;
  std::span<const std::string> texts;
  int count;
  int visible;  // item rows: text rows 1 to visible
  bool fits;
  bool pointerMode;
  bool autoMode;
  ListAttributes colours;
  std::vector<ListItem> items;
  int current = 1;
  int barRow = 1;
  int indicatorRow = 1;

  ListItem& item(int i) { return items[static_cast<std::size_t>(i - 1)]; }
  const std::string& text(int i) const { return texts[static_cast<std::size_t>(i - 1)]; }
};

// Dividers are drawn as a line in normal colours and never carry the bar, since refresh moves past
// them.
void drawItem(ListSession& s, int i, int row, bool bar) {
  const ListItem& item = s.item(i);
  if (item.isDivider()) {
    COLRWIND(s.lib, s.colours.normal);
    LINEW(s.lib, row, 1);
    return;
  }
  COLRWIND(s.lib, bar ? s.colours.bar : s.colours.normal);
  printCore(s.lib, listLine(s.text(i), item, s.lib.state.working.width), row, 1, item.hotPosition,
            bar ? s.colours.hotBar : s.colours.hotNormal);
}

void drawPage(ListSession& s, int first) {
  const int last = std::min(first + s.visible - 1, s.count);
  for (int i = first; i <= last; ++i) {
    drawItem(s, i, i - first + 1, false);
  }
}

// The mark on the right frame column telling where the current item lies in the list.
void updateIndicator(ListSession& s) {
  static constexpr std::array<std::uint8_t, 3> rail = {0, 179, 186};
  const WorkingGeometry& w = s.lib.state.working;
  const int frameStyle = w.borderCode % 10;
  const int column = w.left + w.width - 1;
  const auto attribute = static_cast<std::uint8_t>(w.attribute);
  s.lib.screen.setCell(w.top + s.indicatorRow, column,
                       platform::Cell{rail[static_cast<std::size_t>(frameStyle)], attribute});

  // INT((c - 1) * (V - 1) / (N - 1) + 1.5), in whole numbers.
  const int span = s.count - 1;
  // refresh calls this only when count > 1, so span is never 0. With 5 items and 10 rows, item 1
  // gives row 1 and item 5 gives (72 + 12) / 8 = 10.
  const int row = (2 * (s.current - 1) * (s.visible - 1) + 3 * span) / (2 * span);
  if (frameStyle != 0) {
    const std::uint8_t mark = s.current == 1 ? 25 : s.current == s.count ? 24 : 18;
    s.lib.screen.setCell(w.top + row, column, platform::Cell{mark, attribute});
  }
  s.indicatorRow = row;
}

// After every move: dividers are passed over in the direction of the move.
void refresh(ListSession& s, int step) {
  // The bar moves on by the same step as the last move; the first pass uses step 1, so a starting
  // divider is passed downward.
  while (s.item(s.current).isDivider()) {
    s.current += step;
    s.barRow += step;
  }
  if (s.count > 1) {
    if (s.pointerMode) {
      s.item(s.current).marker = POINTER;
    }
    updateIndicator(s);
  }
}

void move(ListSession& s, int step) {
  if (s.pointerMode) {
    s.item(s.current).marker = ' ';
  }
  drawItem(s, s.current, s.barRow, false);
  // The row is computed from the unclamped step. PgDn on item 3 at row 3, with 10 rows and 50
  // items, gives step 17. Item 20 lands past the page, so the page starts at item 11 and the bar
  // sits on row 10.
  s.current = std::clamp(s.current + step, 1, s.count);
  const int row = s.barRow + step;
  if (row >= 1 && row <= s.visible) {
    s.barRow = row;
  } else if (row < 1) {
    drawPage(s, s.current);
    s.barRow = 1;
  } else {
    // A list that fits is always drawn from item 1, so its bar row equals the item number.
    const int first = s.fits ? 1 : s.current - s.visible + 1;
    drawPage(s, first);
    s.barRow = s.current - first + 1;
  }
}

// Hot letters are looked for below the current item only, never wrapping; in mode "A"
// the current item's own letter counts too.
int searchStep(ListSession& s, int code, bool& found) {
  for (int i = s.autoMode ? s.current : s.current + 1; i <= s.count; ++i) {
    if (s.item(i).searchLetter == code) {
      found = true;
      return i - s.current;
    }
  }
  return 0;
}

// How far a key moves the bar; 0 when it cannot.
int stepFor(ListSession& s, int code, bool& found) {
  const int c = s.current;
  const int n = s.count;
  switch (code) {
    case keyCode(platform::keys::DOWN):
      // Down on the last item and Up on the first wrap round only when the whole list fits;
      // otherwise the step is 0 and the key is refused.
      return c < n ? 1 : s.fits ? 1 - c : 0;
    case keyCode(platform::keys::UP):
      return c > 1 ? -1 : s.fits ? n - c : 0;
    case keyCode(platform::keys::PGDN):
      return c < n ? 2 * s.visible - s.barRow : 0;
    case keyCode(platform::keys::PGUP):
      return c > 1 ? -(s.visible + s.barRow - 1) : 0;
    case keyCode(platform::keys::END):
      return n - c;
    case keyCode(platform::keys::HOME):
      return 1 - c;
    case keyCode(platform::keys::TAB_KEY):
      return 0;  // mode "S" has returned already
    default:
      // Other extended keys give negative codes and do nothing; a divider's search letter is 0 and
      // never matches a typed key.
      return code > 0 ? searchStep(s, code, found) : 0;
  }
}

// Enter, and Tab in mode "S", take the bar off the chosen item; its pointer stays.
void finishWithChoice(ListSession& s, int& selection, int chosen) {
  selection = chosen;
  if (s.pointerMode) {
    drawItem(s, s.current, s.barRow, false);
  }
}

void checkList(WindowLibrary& lib, std::span<const std::string> items, int count) {
  if (lib.state.activeWindow == NO_WINDOW) {
    raiseNoActiveWindow(lib);
  }
  if (static_cast<long>(items.size()) < count) {
    raiseListError(lib, ARRAY_DIMENSION);
  }
  if (count < 1) {
    raiseListError(lib, TOO_FEW_ENTRIES);
  }
  if (lib.state.working.width < 5) {
    raiseListError(lib, TOO_NARROW);
  }
}

}  // namespace

void SCRLWIND(WindowLibrary& lib, std::span<const std::string> items, int count, std::string& mode,
              int& selection, int highlight) {
  checkList(lib, items, count);
  for (char& c : mode) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }

  // The window's rows less two are the item rows.
  const int visible = lib.state.working.rows - 2;
  ListSession s{lib,
                items,
                count,
                visible,
                count <= visible,
                mode == "S",
                mode == "A",
                ListColours(lib.state.working.attribute, highlight, lib.state.highlightSetting),
                {}};
  s.items.reserve(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    // "-" is a divider only inside a list that fits; elsewhere it is an ordinary line.
    const bool divider = s.text(i) == "-" && i != 1 && i != count && s.fits;
    s.items.push_back(makeListItem(s.text(i), divider));
  }

  if (selection < 1 || selection > count) {
    selection = 1;
  }
  // The pointer appears only with more than one item, the same rule refresh keeps.
  if (s.pointerMode && count > 1) {
    s.item(selection).marker = POINTER;
  }
  // A start beyond the first page puts the selection on the last row: with 10 rows, selection 25
  // shows items 16 to 25.
  if (!s.fits && selection > visible) {
    drawPage(s, selection - visible + 1);
    s.barRow = visible;
  } else {
    drawPage(s, 1);
    s.barRow = selection;
  }
  s.current = selection;

  int step = 1;
  bool found = false;
  for (;;) {
    refresh(s, step);
    drawItem(s, s.current, s.barRow, true);
    if (s.autoMode && found) {
      selection = s.current;
      return;
    }
    for (step = 0; step == 0;) {
      const int code = ReadKeyCode(lib.keyboard);
      if (code == keyCode(platform::keys::ESC_KEY)) {
        selection = 0;
        return;
      }
      if (code == keyCode(platform::keys::ENTER_KEY)) {
        finishWithChoice(s, selection, s.current);
        return;
      }
      if (code == keyCode(platform::keys::TAB_KEY) && s.pointerMode) {
        // Tab on a single item reports -1 instead of the item number.
        finishWithChoice(s, selection, count == 1 ? -1 : s.current);
        return;
      }
      found = false;  // only this key's search may choose in mode "A"
      step = stepFor(s, code, found);
      if (step == 0 && found) {
        selection = s.current;  // the current item's own letter in mode "A"
        return;
      }
      if (step == 0) {
        signal(lib);
      }
    }
    move(s, step);
  }
}

}  // namespace windows
