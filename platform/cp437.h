#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Code page 437, the character set of every cell, and its two renderings.

char32_t cp437ToUnicode(std::uint8_t code);
std::string_view cp437ToUtf8(std::uint8_t code);
// A printable ASCII look-alike for terminals that cannot show Unicode.
char cp437ToAscii(std::uint8_t code);
// The code of a Unicode character, where code page 437 has one.
std::optional<std::uint8_t> unicodeToCp437(char32_t code);

}  // namespace platform
