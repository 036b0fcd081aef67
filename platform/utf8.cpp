/*
 * Encodes and strictly decodes UTF-8. utf8Length picks the sequence length from the lead byte
 * alone, and decodeUtf8Character checks the continuation bytes and then rejects overlong forms,
 * surrogate halves and codes past U+10FFFF. decodeUtf8 runs it along a string and gives up at the
 * first bad or cut-off character.
 */
#include "platform/utf8.h"

#include <array>

namespace platform {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

bool isCharacter(char32_t code) {
  return code <= LAST_CHARACTER && (code < 0xD800 || code > 0xDFFF);
}

char continuationByte(char32_t bits) {
  return static_cast<char>(0x80 | (bits & 0x3F));
}

}  // namespace

std::string encodeUtf8(char32_t code) {
  if (!isCharacter(code)) {
    code = REPLACEMENT_CHARACTER;
  }
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    // For example, U+00E9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9, and U+20AC gives 0xE2 0x82
    // 0xAC.
    out += static_cast<char>(0xC0 | (code >> 6));
    out += continuationByte(code);
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += continuationByte(code >> 6);
    out += continuationByte(code);
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += continuationByte(code >> 12);
    out += continuationByte(code >> 6);
    out += continuationByte(code);
  }
  return out;
}

int utf8Length(unsigned char lead) {
  if (lead < 0x80) {
    return 1;
  }
  // 0xC0 and 0xC1 could only start an overlong form, 0xF5 and above a code past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    return 4;
  }
  return 0;
}

bool isUtf8Continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

std::optional<Utf8Character> decodeUtf8Character(std::string_view text) {
  if (text.empty()) {
    return std::nullopt;
  }
  const auto lead = static_cast<unsigned char>(text[0]);
  const int length = utf8Length(lead);
  if (length == 0 || text.size() < static_cast<std::size_t>(length)) {
    return std::nullopt;
  }
  // The lead keeps 7 payload bits for one byte and 0x7F >> length bits otherwise: 5 for two bytes,
  // 4 for three, 3 for four.
  char32_t code = lead & (0x7F >> (length == 1 ? 0 : length));
  for (std::size_t i = 1; i < static_cast<std::size_t>(length); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!isUtf8Continuation(byte)) {
      return std::nullopt;
    }
    code = (code << 6) | (byte & 0x3F);
  }
  // The smallest code each length may carry; below it the form is overlong.
  constexpr std::array<char32_t, 5> SMALLEST = {0, 0, 0x80, 0x800, 0x10000};
  // E0 80 80 decodes to 0, below 0x800, so it is refused; ED A0 80 gives 0xD800 and F4 90 80 80
  // gives 0x110000, both refused by isCharacter.
  if (code < SMALLEST[static_cast<std::size_t>(length)] || !isCharacter(code)) {
    return std::nullopt;
  }
  return Utf8Character{code, static_cast<std::size_t>(length)};
}

std::optional<std::u32string> decodeUtf8(std::string_view text) {
  // Empty text gives an empty string, not none.
  std::u32string out;
  while (!text.empty()) {
    const auto character = decodeUtf8Character(text);
    if (!character) {
      return std::nullopt;
    }
    out += character->code;
    text.remove_prefix(character->length);
  }
  return out;
}

}  // namespace platform
