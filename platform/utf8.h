#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 as the terminal, the key input and the screen files use it, read strictly:
// the shortest form only, no surrogate halves, nothing past U+10FFFF.

// The bytes of code; a value that is no character (a surrogate half, or past
// U+10FFFF) gives those of U+FFFD, the replacement character.
std::string encodeUtf8(char32_t code);

// How many bytes the character that starts with lead takes: 1 to 4, or 0 for a byte
// that starts none (a continuation byte, or one no shortest form begins with).
int utf8Length(unsigned char lead);

bool isUtf8Continuation(unsigned char byte);

struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 0;  // its bytes
};

// The character text starts with; none when text does not start with a whole, valid one.
std::optional<Utf8Character> decodeUtf8Character(std::string_view text);

// The characters of text; none when any part of it is not valid UTF-8, a character cut
// short at the end included.
std::optional<std::u32string> decodeUtf8(std::string_view text);

}  // namespace platform
