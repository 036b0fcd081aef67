#include "platform/terminal/key_decoder.h"

#define NCURSES_NOMACROS
#include <curses.h>

#include <algorithm>
#include <array>
#include <optional>

#include "platform/cp437.h"

namespace {

constexpr int ESC = 27;
constexpr std::size_t LONGEST_SEQUENCE = 16;

struct CodeKey {
  int code;
  std::uint8_t scan;
};

// Curses key codes, for the sequences the terminfo entry describes.
constexpr std::array<CodeKey, 29> CURSES_KEYS = {{
    {KEY_UP, 72},
    {KEY_DOWN, 80},
    {KEY_LEFT, 75},
    {KEY_RIGHT, 77},
    {KEY_HOME, 71},
    {KEY_END, 79},
    {KEY_PPAGE, 73},
    {KEY_NPAGE, 81},
    {KEY_IC, 82},
    {KEY_DC, 83},
    {KEY_BTAB, 15},
    // Shifted cursor keys give the plain key, as on the PC keyboard.
    {KEY_SR, 72},
    {KEY_SF, 80},
    {KEY_SLEFT, 75},
    {KEY_SRIGHT, 77},
    {KEY_SHOME, 71},
    {KEY_SEND, 79},
    {KEY_SPREVIOUS, 73},
    {KEY_SNEXT, 81},
    {KEY_SIC, 82},
    {KEY_SDC, 83},
    // The keypad's own codes on terminals that send them.
    {KEY_A1, 71},
    {KEY_A3, 73},
    {KEY_C1, 79},
    {KEY_C3, 81},
    {KEY_FIND, 71},
    {KEY_SELECT, 79},
    {KEY_BEG, 71},
    {KEY_LL, 79},
}};

// modifierMask: Shift 1, Alt 2, Ctrl 4 (xterm's parameter less one).
std::optional<std::uint8_t> functionKeyScan(int number, int modifierMask) {
  if (number < 1 || number > 12) {
    return std::nullopt;
  }
  // Rows: plain, Shift, Ctrl, Alt; columns F1-F10 start, F11, F12.
  struct Row {
    int f1;
    int f11;
  };
  constexpr std::array<Row, 4> ROWS = {{{59, 133}, {84, 135}, {94, 137}, {104, 139}}};
  std::size_t row = 0;
  if ((modifierMask & 2) != 0) {
    row = 3;
  } else if ((modifierMask & 4) != 0) {
    row = 2;
  } else if ((modifierMask & 1) != 0) {
    row = 1;
  }
  const int scan = number <= 10 ? ROWS[row].f1 + number - 1 : ROWS[row].f11 + number - 11;
  return static_cast<std::uint8_t>(scan);
}

// Function keys as terminfo numbers them: 1-12 plain, 13-24 with Shift, 25-36 with
// Ctrl, 37-48 with Ctrl+Shift, 49-60 with Alt (xterm's layout).
std::optional<Key> cursesKey(int code) {
  if (code == KEY_ENTER) {
    return charKey(13);
  }
  if (code == KEY_BACKSPACE) {
    return charKey(8);
  }
  if (code >= KEY_F(1) && code <= KEY_F(60)) {
    const int n = code - KEY_F(0);
    const int group = (n - 1) / 12;
    constexpr std::array<int, 5> MASK_OF_GROUP = {0, 1, 4, 5, 2};
    return extendedKey(*functionKeyScan((n - 1) % 12 + 1, MASK_OF_GROUP[group]));
  }
  const auto found = std::find_if(CURSES_KEYS.begin(), CURSES_KEYS.end(),
                                  [code](const CodeKey& entry) { return entry.code == code; });
  if (found == CURSES_KEYS.end()) {
    return std::nullopt;
  }
  return extendedKey(found->scan);
}

// The scan codes of the letter keys, a to z, for Alt+letter.
constexpr std::array<std::uint8_t, 26> LETTER_SCAN = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                      36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                      31, 20, 22, 47, 17, 45, 21, 44};

std::optional<Key> altLetter(int unit) {
  if (unit >= 'a' && unit <= 'z') {
    return extendedKey(LETTER_SCAN[static_cast<std::size_t>(unit - 'a')]);
  }
  if (unit >= 'A' && unit <= 'Z') {
    return extendedKey(LETTER_SCAN[static_cast<std::size_t>(unit - 'A')]);
  }
  return std::nullopt;
}

std::optional<Key> byteKey(int unit) {
  switch (unit) {
    case 0:  // Ctrl+Space: no DOS key
      return std::nullopt;
    case 10:
    case 13:
      return charKey(13);
    case 8:
    case 127:
      return charKey(8);
    default:
      return Key{static_cast<std::uint8_t>(unit), 0};
  }
}

// The final letter of "ESC [ x", "ESC O x" or "CSI 1;m x".
std::optional<std::uint8_t> letterScan(int final, int modifierMask) {
  switch (final) {
    case 'A':
      return 72;
    case 'B':
      return 80;
    case 'C':
      return 77;
    case 'D':
      return 75;
    case 'H':
      return 71;
    case 'F':
      return 79;
    case 'P':
      return functionKeyScan(1, modifierMask);
    case 'Q':
      return functionKeyScan(2, modifierMask);
    case 'R':
      return functionKeyScan(3, modifierMask);
    case 'S':
      return functionKeyScan(4, modifierMask);
    case 'Z':
      return 15;
    default:
      return std::nullopt;
  }
}

// "CSI n ~" and "CSI n;m ~": the VT220 numbering.
std::optional<std::uint8_t> tildeScan(int number, int modifierMask) {
  struct NumberKey {
    int number;
    int scan;      // the key, or 0 for a function key
    int function;  // its number, for a function key
  };
  constexpr std::array<NumberKey, 20> TABLE = {{
      {1, 71, 0}, {2, 82, 0}, {3, 83, 0}, {4, 79, 0},  {5, 73, 0},  {6, 81, 0},  {7, 71, 0},
      {8, 79, 0}, {11, 0, 1}, {12, 0, 2}, {13, 0, 3},  {14, 0, 4},  {15, 0, 5},  {17, 0, 6},
      {18, 0, 7}, {19, 0, 8}, {20, 0, 9}, {21, 0, 10}, {23, 0, 11}, {24, 0, 12},
  }};
  const auto found = std::find_if(TABLE.begin(), TABLE.end(),
                                  [number](const NumberKey& e) { return e.number == number; });
  if (found == TABLE.end()) {
    return std::nullopt;
  }
  if (found->scan != 0) {
    return static_cast<std::uint8_t>(found->scan);
  }
  return functionKeyScan(found->function, modifierMask);
}

// The numeric parameters of a CSI or SS3 sequence, between its introducer and final.
std::vector<int> parametersOf(const std::vector<int>& units) {
  std::vector<int> params{0};
  for (std::size_t i = 2; i + 1 < units.size(); ++i) {
    if (units[i] == ';') {
      params.push_back(0);
    } else if (units[i] >= '0' && units[i] <= '9') {
      params.back() = std::min(params.back() * 10 + (units[i] - '0'), 9999);
    }
  }
  return params;
}

// Pre: units hold a whole "ESC [ ... final" or "ESC O ... final".
std::optional<Key> decodeSequence(const std::vector<int>& units) {
  const int final = units.back();
  if (units[1] == '[' && units.size() == 4 && units[2] == '[') {
    // The Linux console's F1-F5: ESC [ [ A..E.
    if (final >= 'A' && final <= 'E') {
      return extendedKey(static_cast<std::uint8_t>(59 + final - 'A'));
    }
    return std::nullopt;
  }
  if (units[1] == 'O' && final == 'M') {
    // Keypad Enter in application keypad mode, on terminals whose terminfo entry
    // does not name it (screen, tmux).
    return charKey(13);
  }
  const std::vector<int> params = parametersOf(units);
  const int modifierMask = params.size() > 1 && params[1] > 0 ? params[1] - 1 : 0;
  std::optional<std::uint8_t> scan;
  if (final == '~' && units[1] == '[') {
    scan = tildeScan(params[0], modifierMask);
  } else {
    scan = letterScan(final, modifierMask);
  }
  if (!scan) {
    return std::nullopt;
  }
  return extendedKey(*scan);
}

bool isFinalByte(int unit) {
  return unit >= 0x40 && unit <= 0x7E;
}

bool continuesSequence(int unit) {
  return unit >= 0x20 && unit <= 0x3F;
}

int utf8Length(int lead) {
  if (lead >= 0xC2 && lead <= 0xDF)
    return 2;
  if (lead >= 0xE0 && lead <= 0xEF)
    return 3;
  if (lead >= 0xF0 && lead <= 0xF4)
    return 4;
  return 0;
}

std::optional<Key> decodeUtf8(const std::vector<int>& units) {
  const int length = static_cast<int>(units.size());
  char32_t code = static_cast<char32_t>(units[0] & (0x7F >> length));
  for (std::size_t i = 1; i < units.size(); ++i) {
    code = (code << 6) | static_cast<char32_t>(units[i] & 0x3F);
  }
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  if (const auto cp437 = unicodeToCp437(code); cp437 && *cp437 >= 0x80) {
    return Key{*cp437, 0};
  }
  return std::nullopt;  // a character code page 437 lacks: dropped
}

void append(std::vector<Key>& keys, std::optional<Key> key) {
  if (key) {
    keys.push_back(*key);
  }
}

// A unit with nothing open before it.
void startUnit(KeyDecoderState& state, int unit, std::vector<Key>& keys) {
  if (unit >= 256) {
    append(keys, cursesKey(unit));
  } else if (unit == ESC || utf8Length(unit) > 0) {
    state.pending.push_back(unit);
  } else if (unit < 0x80) {
    append(keys, byteKey(unit));
  }
  // A stray byte of 0x80 or more cannot start a character: dropped.
}

// Pre: state.pending holds just ESC.
void afterEscape(KeyDecoderState& state, int unit, std::vector<Key>& keys) {
  if (unit == '[' || unit == 'O') {
    state.pending.push_back(unit);
    return;
  }
  state.pending.clear();
  if (const auto alt = altLetter(unit)) {
    keys.push_back(*alt);
    return;
  }
  if (unit == '\t') {  // the Linux console's Shift+Tab
    keys.push_back(extendedKey(15));
    return;
  }
  if (unit >= KEY_F(1) && unit <= KEY_F(10)) {  // Alt+F1-F10 sent as an Esc prefix
    keys.push_back(extendedKey(static_cast<std::uint8_t>(104 + unit - KEY_F(1))));
    return;
  }
  // Esc pressed just before another key: both count.
  keys.push_back(charKey(ESC));
  startUnit(state, unit, keys);
}

// Pre: state.pending starts with "ESC [" or "ESC O".
void insideSequence(KeyDecoderState& state, int unit, std::vector<Key>& keys) {
  const bool linuxPrefix = state.pending.size() == 2 && state.pending[1] == '[' && unit == '[';
  if (linuxPrefix || continuesSequence(unit)) {
    if (state.pending.size() < LONGEST_SEQUENCE) {
      state.pending.push_back(unit);
    } else {
      state.overlong = true;
    }
    return;
  }
  if (isFinalByte(unit)) {
    state.pending.push_back(unit);
    if (!state.overlong) {
      append(keys, decodeSequence(state.pending));
    }
    state.pending.clear();
    state.overlong = false;
    return;
  }
  // Not part of a sequence after all: the broken sequence is dropped.
  state.pending.clear();
  state.overlong = false;
  startUnit(state, unit, keys);
}

// Pre: state.pending starts with a UTF-8 lead byte.
void insideCharacter(KeyDecoderState& state, int unit, std::vector<Key>& keys) {
  if (unit < 0x80 || unit > 0xBF) {
    state.pending.clear();
    startUnit(state, unit, keys);
    return;
  }
  state.pending.push_back(unit);
  if (static_cast<int>(state.pending.size()) == utf8Length(state.pending[0])) {
    append(keys, decodeUtf8(state.pending));
    state.pending.clear();
  }
}

}  // namespace

std::vector<Key> feedKeyInput(KeyDecoderState& state, int unit) {
  std::vector<Key> keys;
  if (state.pending.empty()) {
    startUnit(state, unit, keys);
  } else if (state.pending[0] != ESC) {
    insideCharacter(state, unit, keys);
  } else if (state.pending.size() == 1) {
    afterEscape(state, unit, keys);
  } else {
    insideSequence(state, unit, keys);
  }
  return keys;
}

std::vector<Key> endKeyInput(KeyDecoderState& state) {
  std::vector<Key> keys;
  if (state.pending.size() == 1 && state.pending[0] == ESC) {
    keys.push_back(charKey(ESC));
  } else if (state.pending.size() == 2 && state.pending[0] == ESC) {
    // Esc then '[' or 'O' typed together: Alt+O is a real key, Alt+[ has none.
    if (const auto alt = altLetter(state.pending[1])) {
      keys.push_back(*alt);
    }
  }
  state.pending.clear();
  state.overlong = false;
  return keys;
}

bool keyInputOpen(const KeyDecoderState& state) {
  return !state.pending.empty();
}

bool keyInputAwaitsMore(const KeyDecoderState& state) {
  return keyInputOpen(state) && state.pending[0] != ESC;
}
