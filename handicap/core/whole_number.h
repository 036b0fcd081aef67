#pragma once

#include <cstdint>

namespace handicap {

// A number read from a text or a stored float, rounded half to even and held to the
// 16-bit range the race data uses; a value that is not a number reads as 0.
std::int16_t wholeNumber16(double value);

// Holds a wider whole number to the 16-bit range.
std::int16_t saturate16(long value);

}  // namespace handicap
