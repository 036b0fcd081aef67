#pragma once

#include <cstdint>

// A key press in DOS form: an ordinary key gives its character; an extended key
// (cursor, function keys) gives a zero character followed by its scan code.
struct Key {
  std::uint8_t character = 0;
  std::uint8_t scan = 0;

  bool extended() const { return character == 0; }
  // The last character of the key: the scan code of an extended key.
  std::uint8_t lastCharacter() const { return extended() ? scan : character; }
  friend bool operator==(const Key&, const Key&) = default;
};

inline constexpr Key charKey(char c) {
  return Key{static_cast<std::uint8_t>(c), 0};
}
inline constexpr Key extendedKey(std::uint8_t scan) {
  return Key{0, scan};
}

namespace keys {
inline constexpr std::uint8_t ENTER = 13;
inline constexpr std::uint8_t ESC = 27;
inline constexpr std::uint8_t BACKSPACE = 8;
inline constexpr std::uint8_t TAB = 9;

inline constexpr std::uint8_t SCAN_UP = 72;
inline constexpr std::uint8_t SCAN_DOWN = 80;
inline constexpr std::uint8_t SCAN_LEFT = 75;
inline constexpr std::uint8_t SCAN_RIGHT = 77;
inline constexpr std::uint8_t SCAN_HOME = 71;
inline constexpr std::uint8_t SCAN_END = 79;
inline constexpr std::uint8_t SCAN_PGUP = 73;
inline constexpr std::uint8_t SCAN_PGDN = 81;
inline constexpr std::uint8_t SCAN_INS = 82;
inline constexpr std::uint8_t SCAN_DEL = 83;
inline constexpr std::uint8_t SCAN_F1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t SCAN_F11 = 133;
inline constexpr std::uint8_t SCAN_F12 = 134;
inline constexpr std::uint8_t SCAN_SHIFT_TAB = 15;

inline constexpr Key UP = extendedKey(SCAN_UP);
inline constexpr Key DOWN = extendedKey(SCAN_DOWN);
inline constexpr Key LEFT = extendedKey(SCAN_LEFT);
inline constexpr Key RIGHT = extendedKey(SCAN_RIGHT);
inline constexpr Key HOME = extendedKey(SCAN_HOME);
inline constexpr Key END = extendedKey(SCAN_END);
inline constexpr Key PGUP = extendedKey(SCAN_PGUP);
inline constexpr Key PGDN = extendedKey(SCAN_PGDN);
inline constexpr Key INS = extendedKey(SCAN_INS);
inline constexpr Key DEL = extendedKey(SCAN_DEL);
inline constexpr Key ENTER_KEY = charKey(ENTER);
inline constexpr Key ESC_KEY = charKey(ESC);
inline constexpr Key BACKSPACE_KEY = charKey(BACKSPACE);
inline constexpr Key TAB_KEY = charKey(TAB);
inline constexpr Key F(int n) {
  return extendedKey(static_cast<std::uint8_t>(SCAN_F1 + n - 1));
}
}  // namespace keys
