#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "platform/terminal/key_decoder.h"

// Each byte is a byte from the terminal, except 0xFF, which stands for the escape
// delay passing with nothing more typed. The input ends with the delay too.
namespace {

constexpr std::uint8_t DELAY = 0xFF;
// The longest escape sequence the decoder keeps, with its final byte.
constexpr std::size_t MOST_HELD = 17;

std::string brokenKeys(const std::vector<Key>& keys, std::size_t most) {
  if (keys.size() > most) {
    return std::to_string(keys.size()) + " keys from one unit";
  }
  for (const Key& key : keys) {
    if (key == Key{0, 0}) {
      return "a key with neither character nor scan code";
    }
  }
  return "";
}

std::string brokenAfterByte(const KeyDecoderState& state, int byte, bool openBefore,
                            const std::vector<Key>& keys) {
  // An Esc in front of a key that ends a sequence makes two.
  if (std::string broken = brokenKeys(keys, 2); !broken.empty()) {
    return broken;
  }
  if (state.pending.size() > MOST_HELD) {
    return "the decoder holds " + std::to_string(state.pending.size()) + " units";
  }
  if (keyInputOpen(state) != !state.pending.empty()) {
    return "open without units held, or the reverse";
  }
  if (keyInputAwaitsMore(state) && !keyInputOpen(state)) {
    return "waits for more with nothing open";
  }
  // A plain character with nothing open is a key at once.
  if (!openBefore && byte >= 0x20 && byte < 0x7F) {
    if (keys != std::vector<Key>{charKey(static_cast<char>(byte))} || keyInputOpen(state)) {
      return "the character " + std::to_string(byte) + " was not its own key";
    }
  }
  return "";
}

std::string brokenAfterDelay(const KeyDecoderState& state, const std::vector<Key>& keys) {
  if (keyInputOpen(state)) {
    return "a sequence still open after the delay";
  }
  return brokenKeys(keys, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KeyDecoderState state;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == DELAY) {
      requireNothingBroken(brokenAfterDelay(state, endKeyInput(state)));
      continue;
    }
    const bool openBefore = keyInputOpen(state);
    const std::vector<Key> keys = feedKeyInput(state, data[i]);
    requireNothingBroken(brokenAfterByte(state, data[i], openBefore, keys));
  }
  requireNothingBroken(brokenAfterDelay(state, endKeyInput(state)));
  return 0;
}
