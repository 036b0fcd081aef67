#pragma once

namespace windows {

// The four attributes of a list, from the window's attribute and the hot-letter colour
// H (0: hot letters look like the rest of their line).
struct ListAttributes {
  int normal = 0;     // N0: the window's attribute without blink
  int bar = 0;        // R0: N0 with foreground and background exchanged, no intensity
  int hotNormal = 0;  // hot letters on ordinary lines
  int hotBar = 0;     // the hot letter on the bar
  friend bool operator==(const ListAttributes&, const ListAttributes&) = default;
};

ListAttributes ListColours(int windowAttribute, int highlight, int highlightSetting);

}  // namespace windows
