/*
 * Turns item text into the per-item data a list keeps and into the line it draws. For "Ret@urn"
 * the "@" is at index 3, so hotPosition is 4 and the search letter is T, the character before it.
 * Text without "@" uses its first character.
 */
#include "nscroll/list_items.h"

namespace windows {

namespace {

int upperCase(unsigned char c) {
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

}  // namespace

ListItem makeListItem(std::string_view text, bool divider) {
  ListItem item;
  if (divider) {
    item.hotPosition = 0;
    return item;
  }
  const std::size_t at = text.find('@', 2);
  item.holdsHotAt = at != std::string_view::npos;
  item.hotPosition = item.holdsHotAt ? static_cast<int>(at) + 1 : 2;
  const auto letter = static_cast<std::size_t>(item.hotPosition - 2);
  item.searchLetter =
      letter < text.size() ? upperCase(static_cast<unsigned char>(text[letter])) : 0;
  return item;
}

std::string listLine(std::string_view text, const ListItem& item, int width) {
  // At width 20 an "@" item keeps 17 characters and pads to 19; other items keep 16 and pad to 18.
  const auto kept = static_cast<std::size_t>(item.holdsHotAt ? width - 3 : width - 4);
  std::string line(1, static_cast<char>(item.marker));
  line += text.substr(0, kept);
  // The hot letter stands at line position hotPosition; an "@" right behind it is hidden.
  const auto behindHot = static_cast<std::size_t>(item.hotPosition);
  const bool hidesAt = behindHot < line.size() && line[behindHot] == '@';
  line.resize(static_cast<std::size_t>(width - 2 + (hidesAt ? 1 : 0)), ' ');
  return line;
}

}  // namespace windows
