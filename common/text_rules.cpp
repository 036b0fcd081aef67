/*
 * Implements the shared number rules: a lenient decimal reader for typed text, the signed layout
 * of whole numbers, and two roundings built on <cmath>.
 */
#include "common/text_rules.h"

#include <cmath>

namespace common {

namespace {

bool isIgnored(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

double textToNumber(std::string_view text) {
  std::string kept;
  // Blanks are dropped before anything is read, so "1 2.5" reads as 12.5.
  for (char c : text) {
    if (!isIgnored(c)) {
      kept += c;
    }
  }
  std::size_t i = 0;
  double sign = 1.0;
  if (i < kept.size() && (kept[i] == '+' || kept[i] == '-')) {
    sign = kept[i] == '-' ? -1.0 : 1.0;
    ++i;
  }
  double value = 0.0;
  while (i < kept.size() && isDigit(kept[i])) {
    value = value * 10.0 + (kept[i] - '0');
    ++i;
  }
  // Only one point is taken: "1.2.3" stops at the second point and reads as 1.2.
  if (i < kept.size() && kept[i] == '.') {
    ++i;
    double scale = 0.1;
    while (i < kept.size() && isDigit(kept[i])) {
      value += (kept[i] - '0') * scale;
      scale /= 10.0;
      ++i;
    }
  }
  return sign * value;
}

std::string signedNumberText(long value) {
  // The blank stands where a minus sign would: 5 gives " 5" and -5 gives "-5".
  std::string text(value < 0 ? "" : " ");
  text += std::to_string(value);
  return text;
}

long roundHalfEven(double value) {
  // nearbyint follows the current rounding mode; in the default mode 2.5 gives 2 and 3.5 gives 4.
  return static_cast<long>(std::nearbyint(value));
}

long intDown(double value) {
  return static_cast<long>(std::floor(value));
}

std::string_view trimRight(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  // A text that is all blanks, or empty, gives an empty view.
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

}  // namespace common
