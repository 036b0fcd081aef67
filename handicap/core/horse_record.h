#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace handicap {

// One horse as the list keeps it: a fixed block of 98 bytes. Texts are left-aligned
// and blank-padded to their width; numbers are 4-byte little-endian IEEE floats
// holding whole numbers. A never-used slot is all zero bytes.
inline constexpr std::size_t HORSE_RECORD_SIZE = 98;

struct HorseRecord {
  std::array<std::uint8_t, HORSE_RECORD_SIZE> bytes{};
};

struct TextPlace {
  std::size_t offset;
  std::size_t width;
};

struct NumberPlace {
  std::size_t offset;
};

inline constexpr std::size_t FLOAT_SIZE = 4;

namespace horse_layout {
inline constexpr TextPlace name{0, 29};
inline constexpr TextPlace sex{29, 1};
inline constexpr TextPlace classMove{30, 1};
inline constexpr TextPlace beatenFavourite{31, 1};
inline constexpr TextPlace lastRaceDate{32, 8};
inline constexpr TextPlace firstAtTrack{40, 1};
inline constexpr NumberPlace rating{41};
inline constexpr NumberPlace baseRating{45};
// Bytes 49-52 are reserved: nothing writes, reads or moves them.
inline constexpr std::size_t RESERVED_OFFSET = 49;
inline constexpr std::size_t RESERVED_SIZE = 4;
inline constexpr NumberPlace thisDistance{53};
inline constexpr NumberPlace lastDistance{57};
inline constexpr NumberPlace speedRating{61};
inline constexpr NumberPlace trackVariant{65};
inline constexpr TextPlace halfMileTime{69, 4};
inline constexpr TextPlace finalTime{73, 6};
inline constexpr TextPlace wonLastRace{79, 1};
inline constexpr NumberPlace lengthsBehind{80};
inline constexpr NumberPlace lastWeight{84};
inline constexpr NumberPlace thisWeight{88};
inline constexpr TextPlace jockeyLast{92, 1};
inline constexpr TextPlace jockeyThis{93, 1};
inline constexpr NumberPlace postPosition{94};
}  // namespace horse_layout

// The stored characters of a text field, padding included.
std::string readText(const HorseRecord& record, TextPlace place);
// Writes the text padded with blanks or cut to the field's width.
void writeText(HorseRecord& record, TextPlace place, std::string_view text);

float readFloat(const HorseRecord& record, NumberPlace place);
void writeFloat(HorseRecord& record, NumberPlace place, float value);
// The stored float rounded to the nearest whole number.
std::int16_t readWholeNumber(const HorseRecord& record, NumberPlace place);

}  // namespace handicap
