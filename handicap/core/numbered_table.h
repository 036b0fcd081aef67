#pragma once

#include <array>
#include <cstddef>

namespace handicap {

// A table whose entries are numbered from 1, as the player and the rules count slots
// and rungs. A number outside 1..N throws std::out_of_range instead of reaching
// another entry's memory.
template <typename T, std::size_t N>
struct NumberedTable {
  std::array<T, N> entries{};

  T& operator[](int number) { return entries.at(static_cast<std::size_t>(number - 1)); }
  const T& operator[](int number) const { return entries.at(static_cast<std::size_t>(number - 1)); }
  static constexpr int size() { return static_cast<int>(N); }
};

}  // namespace handicap
