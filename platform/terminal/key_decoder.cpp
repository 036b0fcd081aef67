#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace platform {

namespace {

using keys::Modifier;

constexpr std::size_t LONGEST_SEQUENCE = 16;
// What most terminals send for Backspace.
constexpr int ASCII_DEL = 127;

// modifierMask: Shift 1, Alt 2, Ctrl 4 (xterm's parameter less one). A key with
// several gives the one of Alt, Ctrl and Shift that comes first.
std::optional<Key> xtermFunctionKey(int number, int modifierMask) {
  if (number < 1 || number > 12) {
    return std::nullopt;
  }
  Modifier modifier = Modifier::NONE;
  if ((modifierMask & 2) != 0) {
    modifier = Modifier::ALT;
  } else if ((modifierMask & 4) != 0) {
    modifier = Modifier::CTRL;
  } else if ((modifierMask & 1) != 0) {
    modifier = Modifier::SHIFT;
  }
  return keys::functionKey(number, modifier);
}

std::optional<Key> altLetter(int unit) {
  if (const std::uint8_t scan = keys::letterScan(unit); scan != 0) {
    return extendedKey(scan);
  }
  return std::nullopt;
}

std::optional<Key> byteKey(int unit) {
  switch (unit) {
    case 0:  // Ctrl+Space: no DOS key
      return std::nullopt;
    case '\n':
    case keys::ENTER:
      return keys::ENTER_KEY;
    case keys::BACKSPACE:
    case ASCII_DEL:
      return keys::BACKSPACE_KEY;
    default:
      return Key{static_cast<std::uint8_t>(unit), 0};
  }
}

// The final letter of "ESC [ x", "ESC O x" or "CSI 1;m x".
std::optional<Key> letterKey(int final, int modifierMask) {
  switch (final) {
    case 'A':
      return keys::UP;
    case 'B':
      return keys::DOWN;
    case 'C':
      return keys::RIGHT;
    case 'D':
      return keys::LEFT;
    case 'H':
      return keys::HOME;
    case 'F':
      return keys::END;
    case 'P':
      return xtermFunctionKey(1, modifierMask);
    case 'Q':
      return xtermFunctionKey(2, modifierMask);
    case 'R':
      return xtermFunctionKey(3, modifierMask);
    case 'S':
      return xtermFunctionKey(4, modifierMask);
    case 'Z':
      return keys::SHIFT_TAB;
    default:
      return std::nullopt;
  }
}

// "CSI n ~" and "CSI n;m ~": the VT220 numbering.
std::optional<Key> tildeKey(int number, int modifierMask) {
  struct NumberKey {
    int number;
    Key key;       // the key, unless it is a function key
    int function;  // the function key's number, or 0
  };
  constexpr std::array<NumberKey, 20> TABLE = {{
      {1, keys::HOME, 0}, {2, keys::INS, 0},  {3, keys::DEL, 0},  {4, keys::END, 0},
      {5, keys::PGUP, 0}, {6, keys::PGDN, 0}, {7, keys::HOME, 0}, {8, keys::END, 0},
      {11, {}, 1},        {12, {}, 2},        {13, {}, 3},        {14, {}, 4},
      {15, {}, 5},        {17, {}, 6},        {18, {}, 7},        {19, {}, 8},
      {20, {}, 9},        {21, {}, 10},       {23, {}, 11},       {24, {}, 12},
  }};
  const auto found = std::find_if(TABLE.begin(), TABLE.end(),
                                  [number](const NumberKey& e) { return e.number == number; });
  if (found == TABLE.end()) {
    return std::nullopt;
  }
  if (found->function == 0) {
    return found->key;
  }
  return xtermFunctionKey(found->function, modifierMask);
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
      return keys::F(1 + final - 'A');
    }
    return std::nullopt;
  }
  if (units[1] == 'O' && final == 'M') {
    // Keypad Enter in application keypad mode, on terminals whose terminfo entry
    // does not name it (screen, tmux).
    return keys::ENTER_KEY;
  }
  const std::vector<int> params = parametersOf(units);
  const int modifierMask = params.size() > 1 && params[1] > 0 ? params[1] - 1 : 0;
  if (final == '~' && units[1] == '[') {
    return tildeKey(params[0], modifierMask);
  }
  return letterKey(final, modifierMask);
}

bool isFinalByte(int unit) {
  return unit >= 0x40 && unit <= 0x7E;
}

bool continuesSequence(int unit) {
  return unit >= 0x20 && unit <= 0x3F;
}

bool isContinuation(int unit) {
  return isUtf8Continuation(static_cast<unsigned char>(unit));
}

bool startsCharacter(int unit) {
  return utf8Length(static_cast<unsigned char>(unit)) > 1;
}

// Pre: units hold as many bytes as their lead byte calls for.
std::optional<Key> characterKey(const std::vector<int>& units) {
  std::string bytes;
  for (const int unit : units) {
    bytes += static_cast<char>(unit);
  }
  const auto character = decodeUtf8Character(bytes);
  if (!character) {
    return std::nullopt;
  }
  if (const auto cp437 = unicodeToCp437(character->code); cp437 && *cp437 >= 0x80) {
    return Key{*cp437, 0};
  }
  return std::nullopt;  // a character code page 437 lacks: dropped
}

void append(std::vector<Key>& keys, std::optional<Key> key) {
  if (key) {
    keys.push_back(*key);
  }
}

// A byte with nothing open before it.
void startUnit(KeyDecoderState& state, int unit, std::vector<Key>& keys) {
  if (unit == keys::ESC || startsCharacter(unit)) {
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
    keys.push_back(keys::SHIFT_TAB);
    return;
  }
  // Esc pressed just before another key: both count.
  keys.push_back(keys::ESC_KEY);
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
  if (!isContinuation(unit)) {
    state.pending.clear();
    startUnit(state, unit, keys);
    return;
  }
  state.pending.push_back(unit);
  if (static_cast<int>(state.pending.size()) ==
      utf8Length(static_cast<unsigned char>(state.pending[0]))) {
    append(keys, characterKey(state.pending));
    state.pending.clear();
  }
}

}  // namespace

std::vector<Key> feedKeyInput(KeyDecoderState& state, unsigned char byte) {
  std::vector<Key> keys;
  if (state.pending.empty()) {
    startUnit(state, byte, keys);
  } else if (state.pending[0] != keys::ESC) {
    insideCharacter(state, byte, keys);
  } else if (state.pending.size() == 1) {
    afterEscape(state, byte, keys);
  } else {
    insideSequence(state, byte, keys);
  }
  return keys;
}

std::vector<Key> endKeyInput(KeyDecoderState& state) {
  std::vector<Key> keys;
  if (state.pending.size() == 1 && state.pending[0] == keys::ESC) {
    keys.push_back(keys::ESC_KEY);
  } else if (state.pending.size() == 2 && state.pending[0] == keys::ESC) {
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

}  // namespace platform
