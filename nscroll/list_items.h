#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace windows {

// What the list keeps per item while it runs, and the line it shows for one.

inline constexpr std::uint8_t POINTER = 175;

struct ListItem {
  std::uint8_t marker = ' ';  // the pointer in mode "S"
  // Line position of the hot letter: the position of the first "@" from the item's
  // third character on, else 2 (the item's first character). 0 marks a divider.
  int hotPosition = 2;
  int searchLetter = 0;  // the hot letter upper-cased; 0 for a divider
  bool holdsHotAt = false;

  bool isDivider() const { return hotPosition == 0; }
};

ListItem makeListItem(std::string_view text, bool divider);

// The marker and the text, cut to width - 3 characters when the item marks its hot
// letter with "@" and width - 4 when it does not, padded to width - 2 shown cells. A
// hidden "@" takes no cell, so the line is then one character longer.
std::string listLine(std::string_view text, const ListItem& item, int width);

}  // namespace windows
