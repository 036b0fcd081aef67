#include "handicap/core/whole_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/text_rules.h"

namespace handicap {

namespace {

constexpr long LOWEST = std::numeric_limits<std::int16_t>::min();
constexpr long HIGHEST = std::numeric_limits<std::int16_t>::max();

}  // namespace

std::int16_t wholeNumber16(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  // Clamp before rounding: converting an out-of-range double to an integer is undefined.
  const double held = std::clamp(value, static_cast<double>(LOWEST), static_cast<double>(HIGHEST));
  return static_cast<std::int16_t>(common::roundHalfEven(held));
}

std::int16_t saturate16(long value) {
  return static_cast<std::int16_t>(std::clamp(value, LOWEST, HIGHEST));
}

}  // namespace handicap
