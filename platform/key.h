#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

// A key press in DOS form: an ordinary key gives its character; an extended key
// (cursor, function keys) gives a zero character followed by its scan code.
struct Key {
  std::uint8_t character = 0;
  std::uint8_t scan = 0;

  constexpr bool extended() const { return character == 0; }
  // The last character of the key: the scan code of an extended key.
  constexpr std::uint8_t lastCharacter() const { return extended() ? scan : character; }
  friend bool operator==(const Key&, const Key&) = default;
};

inline constexpr Key charKey(char c) {
  return Key{static_cast<std::uint8_t>(c), 0};
}
inline constexpr Key extendedKey(std::uint8_t scan) {
  return Key{0, scan};
}

// The one set of key names. Each code is written once, here: a key that gives a
// character has its code (ENTER) and its key (ENTER_KEY); an extended key has its
// scan code (SCAN_UP) and its key (UP).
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
inline constexpr std::uint8_t SCAN_SHIFT_TAB = 15;
// F1-F10 run on from these, F12 follows F11.
inline constexpr std::uint8_t SCAN_F1 = 59;
inline constexpr std::uint8_t SCAN_SHIFT_F1 = 84;
inline constexpr std::uint8_t SCAN_CTRL_F1 = 94;
inline constexpr std::uint8_t SCAN_ALT_F1 = 104;
inline constexpr std::uint8_t SCAN_F11 = 133;
inline constexpr std::uint8_t SCAN_F12 = SCAN_F11 + 1;
inline constexpr std::uint8_t SCAN_SHIFT_F11 = 135;
inline constexpr std::uint8_t SCAN_CTRL_F11 = 137;
inline constexpr std::uint8_t SCAN_ALT_F11 = 139;
// The letter rows of the keyboard run on from these: Q to P, A to L, Z to M.
inline constexpr std::uint8_t SCAN_Q = 16;
inline constexpr std::uint8_t SCAN_A = 30;
inline constexpr std::uint8_t SCAN_Z = 44;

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
inline constexpr Key SHIFT_TAB = extendedKey(SCAN_SHIFT_TAB);
inline constexpr Key ENTER_KEY = charKey(ENTER);
inline constexpr Key ESC_KEY = charKey(ESC);
inline constexpr Key BACKSPACE_KEY = charKey(BACKSPACE);
inline constexpr Key TAB_KEY = charKey(TAB);

enum class Modifier : std::uint8_t { NONE, SHIFT, CTRL, ALT };

// Pre: number is 1 to 12.
inline constexpr Key functionKey(int number, Modifier modifier) {
  constexpr std::array<std::uint8_t, 4> F1 = {SCAN_F1, SCAN_SHIFT_F1, SCAN_CTRL_F1, SCAN_ALT_F1};
  constexpr std::array<std::uint8_t, 4> F11 = {SCAN_F11, SCAN_SHIFT_F11, SCAN_CTRL_F11,
                                               SCAN_ALT_F11};
  const auto row = static_cast<std::size_t>(modifier);
  return extendedKey(
      static_cast<std::uint8_t>(number <= 10 ? F1[row] + number - 1 : F11[row] + number - 11));
}
inline constexpr Key F(int number) {
  return functionKey(number, Modifier::NONE);
}
inline constexpr Key SHIFT_F(int number) {
  return functionKey(number, Modifier::SHIFT);
}
inline constexpr Key CTRL_F(int number) {
  return functionKey(number, Modifier::CTRL);
}
inline constexpr Key ALT_F(int number) {
  return functionKey(number, Modifier::ALT);
}

// The scan code of a letter's key, either case; 0 for anything else.
inline constexpr std::uint8_t letterScan(int letter) {
  const int upper = letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
  if (upper < 'A' || upper > 'Z') {
    return 0;
  }
  struct Row {
    std::string_view letters;
    std::uint8_t first;
  };
  constexpr std::array<Row, 3> ROWS = {
      {{"QWERTYUIOP", SCAN_Q}, {"ASDFGHJKL", SCAN_A}, {"ZXCVBNM", SCAN_Z}}};
  for (const Row& row : ROWS) {
    if (const auto at = row.letters.find(static_cast<char>(upper)); at != std::string_view::npos) {
      return static_cast<std::uint8_t>(row.first + at);
    }
  }
  return 0;
}
// Ctrl with a letter gives its control character, 1 for A to 26 for Z.
inline constexpr Key CTRL_LETTER(char letter) {
  return Key{static_cast<std::uint8_t>(letter & 0x1F), 0};
}
// Alt with a letter gives the letter key's scan code.
inline constexpr Key ALT_LETTER(char letter) {
  return extendedKey(letterScan(letter));
}
}  // namespace keys

}  // namespace platform
