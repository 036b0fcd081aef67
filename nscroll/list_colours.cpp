/*
 * Derives a list's four attributes: window attribute 31 gives normal 31 and bar 7 * 16 + 1 = 113.
 * A bright hot colour under a positive highlight setting swaps normal and bar; otherwise hot
 * letters keep their own foreground.
 */
#include "nscroll/list_colours.h"

namespace windows {

ListAttributes ListColours(int windowAttribute, int highlight, int highlightSetting) {
  ListAttributes colours;
  colours.normal = windowAttribute & 127;
  colours.bar = (colours.normal & 7) * 16 + colours.normal / 16;
  if (highlight == 0) {
    colours.hotNormal = colours.normal;
    colours.hotBar = colours.bar;
  } else if (highlightSetting > 0 && (highlight & 15) > 7) {
    colours.hotNormal = colours.bar;
    colours.hotBar = colours.normal;
  } else {
    colours.hotNormal = highlight & 127;
    colours.hotBar = (colours.normal & 7) * 16 + (highlight & 15);
  }
  return colours;
}

}  // namespace windows
