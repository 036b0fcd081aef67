/*
 * Reads and writes the fields of a fixed byte record. A text is copied byte for byte at its place.
 * A float is assembled and split byte by byte in little-endian order, so the record's layout does
 * not depend on the host's byte order.
 */
#include "handicap/core/horse_record.h"

#include <bit>

#include "handicap/core/whole_number.h"

namespace handicap {

std::string readText(const HorseRecord& record, TextPlace place) {
  const auto first = record.bytes.begin() + static_cast<std::ptrdiff_t>(place.offset);
  return std::string(first, first + static_cast<std::ptrdiff_t>(place.width));
}

void writeText(HorseRecord& record, TextPlace place, std::string_view text) {
  for (std::size_t i = 0; i < place.width; ++i) {
    // A short text is padded with blanks and a long one is cut, so "ABC" in a width-1 field stores
    // "A".
    record.bytes[place.offset + i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : ' ');
  }
}

float readFloat(const HorseRecord& record, NumberPlace place) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < FLOAT_SIZE; ++i) {
    // Byte i supplies bits 8i..8i+7, lowest byte first.
    bits |= static_cast<std::uint32_t>(record.bytes[place.offset + i]) << (8 * i);
  }
  return std::bit_cast<float>(bits);
}

void writeFloat(HorseRecord& record, NumberPlace place, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < FLOAT_SIZE; ++i) {
    record.bytes[place.offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
}

std::int16_t readWholeNumber(const HorseRecord& record, NumberPlace place) {
  return wholeNumber16(readFloat(record, place));
}

}  // namespace handicap
