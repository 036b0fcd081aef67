#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/key.h"

// The programs' key set, one key per input byte: a printable byte is its own
// character (letters, digits, Y and N among them), any other byte picks a special
// key by its low five bits. Backspace, Tab, Enter and Esc keep their own codes, so
// seed inputs read as the keys typed.
namespace program_keys {

inline constexpr std::array<Key, 32> SPECIAL = {
    keys::TAB_KEY,   keys::F(1),         keys::F(2),
    keys::F(3),      keys::F(4),         keys::F(5),
    keys::F(6),      keys::F(7),         keys::BACKSPACE_KEY,
    keys::TAB_KEY,   keys::F(10),        keys::F(8),
    keys::F(9),      keys::ENTER_KEY,    keys::UP,
    keys::DOWN,      keys::LEFT,         keys::RIGHT,
    keys::HOME,      keys::END,          keys::PGUP,
    keys::PGDN,      keys::INS,          keys::DEL,
    keys::SHIFT_TAB, keys::ENTER_KEY,    keys::DOWN,
    keys::ESC_KEY,   keys::UP,           keys::RIGHT,
    keys::LEFT,      keys::BACKSPACE_KEY};

inline constexpr Key keyOf(std::uint8_t byte) {
  if (byte >= 0x20 && byte < 0x7F) {
    return charKey(static_cast<char>(byte));
  }
  return SPECIAL[byte & 0x1F];
}

}  // namespace program_keys
