#pragma once

#include <string>
#include <string_view>

namespace common {

// The text rules every part of both programs shares: how a typed text reads as a
// number, how a whole number is written, and how numbers are rounded.

// Blanks, tabs and line ends are ignored wherever they stand; the rest is read from
// the left as a signed decimal number with at most one point, up to the first
// character that cannot continue it. A text with no number reads as 0.
double textToNumber(std::string_view text);

// A whole number with a leading blank when it is 0 or more, a "-" when negative.
std::string signedNumberText(long value);

// To the nearest whole number, a half going to the even neighbour.
long roundHalfEven(double value);

// Rounding down, toward minus infinity.
long intDown(double value);

// The text with its trailing blanks removed.
std::string_view trimRight(std::string_view text);

}  // namespace common
