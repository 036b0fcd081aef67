/*
 * Reads a border code's three digits and supplies the frame characters. For example, 131 splits
 * into a title line, frame style 1 and shadow type 3, and any other frame style draws blanks.
 */
#include "wind_rez/border_code.h"

namespace windows {

bool isValidBorderCode(int code) {
  return code >= 0 && code <= 142 && code % 10 <= 2 && code / 10 % 10 <= 4;
}

BorderStyle splitBorderCode(int code) {
  return BorderStyle{code >= 100, code % 10, code % 100 / 10};
}

FrameCharacters frameCharacters(int frameStyle) {
  switch (frameStyle) {
    case 1:
      return {218, 191, 196, 179, 192, 217};
    case 2:
      return {201, 187, 205, 186, 200, 188};
    default:
      return {32, 32, 32, 32, 32, 32};
  }
}

}  // namespace windows
