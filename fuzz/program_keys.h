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

inline constexpr std::array<platform::Key, 32> SPECIAL = {
    platform::keys::TAB_KEY,   platform::keys::F(1),         platform::keys::F(2),
    platform::keys::F(3),      platform::keys::F(4),         platform::keys::F(5),
    platform::keys::F(6),      platform::keys::F(7),         platform::keys::BACKSPACE_KEY,
    platform::keys::TAB_KEY,   platform::keys::F(10),        platform::keys::F(8),
    platform::keys::F(9),      platform::keys::ENTER_KEY,    platform::keys::UP,
    platform::keys::DOWN,      platform::keys::LEFT,         platform::keys::RIGHT,
    platform::keys::HOME,      platform::keys::END,          platform::keys::PGUP,
    platform::keys::PGDN,      platform::keys::INS,          platform::keys::DEL,
    platform::keys::SHIFT_TAB, platform::keys::ENTER_KEY,    platform::keys::DOWN,
    platform::keys::ESC_KEY,   platform::keys::UP,           platform::keys::RIGHT,
    platform::keys::LEFT,      platform::keys::BACKSPACE_KEY};

inline constexpr platform::Key keyOf(std::uint8_t byte) {
  if (byte >= 0x20 && byte < 0x7F) {
    return platform::charKey(static_cast<char>(byte));
  }
  return SPECIAL[byte & 0x1F];
}

}  // namespace program_keys
