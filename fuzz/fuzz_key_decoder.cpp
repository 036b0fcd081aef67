#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "platform/terminal/key_decoder.h"

// The input is what the keyboard hands the decoder: bytes the terminal sent, and
// the escape delay passing with nothing typed.
//   0xFF      the delay passes
//   0xFC b    the byte b itself
//   any other byte: itself
// The input ends with the delay too.
namespace {

constexpr std::uint8_t DELAY = 0xFF;
constexpr std::uint8_t LITERAL = 0xFC;
// The longest escape sequence the decoder keeps, with its final byte.
constexpr std::size_t MOST_HELD = 17;

constexpr platform::Key CTRL_C = platform::Key{3, 0};
constexpr platform::Key CTRL_Z = platform::Key{26, 0};

// The scan codes of the extended keys a PC keyboard gives.
std::bitset<256> dosScanCodes() {
  std::bitset<256> known;
  const auto range = [&known](int first, int last) {
    for (int scan = first; scan <= last; ++scan) {
      known.set(static_cast<std::size_t>(scan));
    }
  };
  range(platform::keys::SCAN_SHIFT_TAB, platform::keys::SCAN_SHIFT_TAB);
  range(16, 25);                        // Alt+Q to Alt+P
  range(30, 38);                        // Alt+A to Alt+L
  range(44, 50);                        // Alt+Z to Alt+M
  range(platform::keys::SCAN_F1, 113);  // F1-F10, then with Shift, Ctrl and Alt
  for (const std::uint8_t scan :
       {platform::keys::SCAN_HOME, platform::keys::SCAN_UP, platform::keys::SCAN_PGUP,
        platform::keys::SCAN_LEFT, platform::keys::SCAN_RIGHT, platform::keys::SCAN_END,
        platform::keys::SCAN_DOWN, platform::keys::SCAN_PGDN, platform::keys::SCAN_INS,
        platform::keys::SCAN_DEL}) {
    range(scan, scan);
  }
  range(platform::keys::SCAN_F11, 140);  // F11 and F12, then with Shift, Ctrl and Alt
  return known;
}

const std::bitset<256> DOS_SCAN_CODES = dosScanCodes();

std::string describe(const std::vector<platform::Key>& keys) {
  std::string text;
  for (const platform::Key key : keys) {
    text += " (" + std::to_string(key.character) + "," + std::to_string(key.scan) + ")";
  }
  return text;
}

std::string brokenKeys(const std::vector<platform::Key>& keys, std::size_t most) {
  if (keys.size() > most) {
    return std::to_string(keys.size()) + " keys from one unit:" + describe(keys);
  }
  for (const platform::Key key : keys) {
    const bool ordinary = key.character != 0 && key.scan == 0;
    const bool extended = key.character == 0 && DOS_SCAN_CODES.test(key.scan);
    if (!ordinary && !extended) {
      return "not a DOS key:" + describe({key});
    }
  }
  return "";
}

std::string brokenState(const platform::KeyDecoderState& state) {
  if (state.pending.size() > MOST_HELD) {
    return "the decoder holds " + std::to_string(state.pending.size()) + " units";
  }
  if (platform::keyInputOpen(state) != !state.pending.empty()) {
    return "open without units held, or the reverse";
  }
  return "";
}

// What must follow from one byte, given the units held before it.
std::string brokenAfterUnit(const platform::KeyDecoderState& state, std::uint8_t unit,
                            const std::vector<int>& before,
                            const std::vector<platform::Key>& keys) {
  const bool openBefore = !before.empty();
  // An Esc in front of a key that ends a sequence makes two.
  if (std::string broken = brokenKeys(keys, 2); !broken.empty()) {
    return broken;
  }
  if (std::string broken = brokenState(state); !broken.empty()) {
    return broken;
  }
  // A plain character with nothing open is a key at once.
  if (!openBefore && unit >= 0x20 && unit < 0x7F) {
    if (keys != std::vector<platform::Key>{platform::charKey(static_cast<char>(unit))} ||
        platform::keyInputOpen(state)) {
      return "the character " + std::to_string(unit) + " was not its own key:" + describe(keys);
    }
  }
  // The keys that stop or suspend the program get through whatever is open.
  for (const platform::Key control : {CTRL_C, CTRL_Z}) {
    if (unit == control.character &&
        (keys.empty() || keys.back() != control || platform::keyInputOpen(state))) {
      return "Ctrl+" + std::string(1, static_cast<char>('@' + unit)) +
             " was lost:" + describe(keys);
    }
  }
  return "";
}

std::string brokenAfterDelay(const platform::KeyDecoderState& state, bool openBefore,
                             const std::vector<platform::Key>& keys) {
  if (platform::keyInputOpen(state)) {
    return "a sequence still open after the delay";
  }
  if (!openBefore && !keys.empty()) {
    return "the delay gave keys with nothing open:" + describe(keys);
  }
  return brokenKeys(keys, 1);
}

void passDelay(platform::KeyDecoderState& state) {
  const bool openBefore = platform::keyInputOpen(state);
  const std::vector<platform::Key> keys = platform::endKeyInput(state);
  requireNothingBroken(brokenAfterDelay(state, openBefore, keys));
}

void feed(platform::KeyDecoderState& state, std::uint8_t unit) {
  const std::vector<int> before = state.pending;
  const std::vector<platform::Key> keys = platform::feedKeyInput(state, unit);
  requireNothingBroken(brokenAfterUnit(state, unit, before, keys));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::KeyDecoderState state;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t byte = data[i];
    if (byte == DELAY) {
      passDelay(state);
    } else if (byte != LITERAL) {
      feed(state, byte);
    } else if (++i < size) {
      feed(state, data[i]);
    }
  }
  passDelay(state);
  return 0;
}
