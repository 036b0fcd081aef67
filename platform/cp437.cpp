/*
 * Translates between code page 437 cell bytes and what a terminal can show: a Unicode code point,
 * its UTF-8 bytes or one ASCII look-alike, and back from Unicode to a byte. Two constant tables
 * indexed by the byte drive every lookup. The UTF-8 strings and the reverse map are built from the
 * Unicode table once, on first use, and kept in function-local statics, so the functions can be
 * called in any order.
 */
#include "platform/cp437.h"

#include <array>
#include <string>
#include <unordered_map>

#include "platform/utf8.h"

namespace platform {

namespace {

// The standard code page 437 glyphs, the control range included, so that a cell
// holding 0x10 shows its arrow. Cell 0 shows as a blank.
constexpr std::array<char32_t, 256> UNICODE_OF = {
    U'\u0020', U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',  // 00
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',  // 08
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',  // 10
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',  // 18
    U'\u0020', U'\u0021', U'\u0022', U'\u0023', U'\u0024', U'\u0025', U'\u0026', U'\u0027',  // 20
    U'\u0028', U'\u0029', U'\u002A', U'\u002B', U'\u002C', U'\u002D', U'\u002E', U'\u002F',  // 28
    U'\u0030', U'\u0031', U'\u0032', U'\u0033', U'\u0034', U'\u0035', U'\u0036', U'\u0037',  // 30
    U'\u0038', U'\u0039', U'\u003A', U'\u003B', U'\u003C', U'\u003D', U'\u003E', U'\u003F',  // 38
    U'\u0040', U'\u0041', U'\u0042', U'\u0043', U'\u0044', U'\u0045', U'\u0046', U'\u0047',  // 40
    U'\u0048', U'\u0049', U'\u004A', U'\u004B', U'\u004C', U'\u004D', U'\u004E', U'\u004F',  // 48
    U'\u0050', U'\u0051', U'\u0052', U'\u0053', U'\u0054', U'\u0055', U'\u0056', U'\u0057',  // 50
    U'\u0058', U'\u0059', U'\u005A', U'\u005B', U'\u005C', U'\u005D', U'\u005E', U'\u005F',  // 58
    U'\u0060', U'\u0061', U'\u0062', U'\u0063', U'\u0064', U'\u0065', U'\u0066', U'\u0067',  // 60
    U'\u0068', U'\u0069', U'\u006A', U'\u006B', U'\u006C', U'\u006D', U'\u006E', U'\u006F',  // 68
    U'\u0070', U'\u0071', U'\u0072', U'\u0073', U'\u0074', U'\u0075', U'\u0076', U'\u0077',  // 70
    U'\u0078', U'\u0079', U'\u007A', U'\u007B', U'\u007C', U'\u007D', U'\u007E', U'\u2302',  // 78
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',  // 80
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',  // 88
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',  // 90
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',  // 98
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',  // A0
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',  // A8
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',  // B0
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',  // B8
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',  // C0
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',  // C8
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',  // D0
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',  // D8
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',  // E0
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',  // E8
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',  // F0
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',  // F8
};

// Look-alikes for terminals outside a UTF-8 locale: frames become + - |, shades #.
constexpr std::string_view ASCII_OF =
    " ********o******><|****|^v><*-^v"   // 00
    " !\"#$%&'()*+,-./0123456789:;<=>?"  // 20
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"  // 40
    "`abcdefghijklmnopqrstuvwxyz{|}~^"   // 60
    "CueaaaaceeeiiiAAE**ooouuyOUcLYPf"   // 80
    "aiounNao?--%%!<>###|++++++|+++++"   // A0
    "++++-++++++++-+++++++++++++#####"   // C0
    "asGpSsutFTOd8oen=+><||/~o..vn2# "   // E0
    ;
// The assert turns a missing or extra character in the joined literal into a compile error, since
// cp437ToAscii indexes it with any byte from 0 to 255.
static_assert(ASCII_OF.size() == 256);

// Encodes each of the 256 code points once, so cp437ToUtf8 can hand out views into strings that
// live for the whole run instead of encoding every cell again.
std::array<std::string, 256> buildUtf8Table() {
  std::array<std::string, 256> table;
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i] = encodeUtf8(UNICODE_OF[i]);
  }
  return table;
}

}  // namespace

char32_t cp437ToUnicode(std::uint8_t code) {
  // Every uint8_t value is a valid index into the 256 entries, so no range check is needed; byte 0
  // and byte 0x20 both give a space.
  return UNICODE_OF[code];
}

std::string_view cp437ToUtf8(std::uint8_t code) {
  // Built on the first call and kept, so the returned view points into storage that stays valid
  // until the program ends.
  static const std::array<std::string, 256> table = buildUtf8Table();
  return table[code];
}

char cp437ToAscii(std::uint8_t code) {
  return ASCII_OF[code];
}

std::optional<std::uint8_t> unicodeToCp437(char32_t code) {
  // Printable ASCII maps to itself without the map, which also sends a space to 0x20 rather than
  // to 0, the other byte holding U+0020.
  if (code >= 0x20 && code < 0x7F) {
    return static_cast<std::uint8_t>(code);
  }
  static const std::unordered_map<char32_t, std::uint8_t> reverse = [] {
    std::unordered_map<char32_t, std::uint8_t> map;
    // Walks downward and stops before 0, so where two bytes share a code point the lower nonzero
    // one is stored last and wins, and 0 is never returned; U+263A, for example, gives 1.
    for (int i = 255; i >= 1; --i) {
      map[UNICODE_OF[static_cast<std::size_t>(i)]] = static_cast<std::uint8_t>(i);
    }
    return map;
  }();
  // A code point outside the table gives nothing: U+000A, for instance, because the low cells hold
  // glyphs rather than control characters.
  const auto found = reverse.find(code);
  if (found == reverse.end()) {
    return std::nullopt;
  }
  return found->second;
}

}  // namespace platform
