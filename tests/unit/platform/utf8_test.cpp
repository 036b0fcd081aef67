/*
 * Checks the UTF-8 helpers. Encoding is tested at the limits of every sequence length and decoded
 * back. Surrogates and values past U+10FFFF encode as U+FFFD. Overlong, cut-short or out-of-range
 * input fails the whole decode. One character can be decoded together with its byte count, and a
 * sequence's length can be read from its lead byte.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Writes code points as uppercase hex without padding, such as "U+41 U+E9 ", so a failed
// comparison prints readable values.
std::string codesText(std::u32string_view codes) {
  std::ostringstream text;
  text << std::hex << std::uppercase;
  for (const char32_t code : codes) {
    text << "U+" << static_cast<std::uint32_t>(code) << ' ';
  }
  return text.str();
}

// Failure prints as "invalid", so one string comparison checks both whether the decode succeeded
// and what it produced.
std::string shown(const std::optional<std::u32string>& codes) {
  return codes ? codesText(*codes) : "invalid";
}

TEST(Utf8, EncodesEachLengthAtItsLimitsAndDecodesBack) {
  struct Case {
    char32_t code;
    std::string bytes;
  };
  const Case cases[] = {
      {0x00, std::string(1, '\0')},
      {0x41, "A"},
      {0x7F, "\x7f"},
      {0x80, "\xc2\x80"},
      {0xE9, "\xc3\xa9"},
      {0x7FF, "\xdf\xbf"},
      {0x800, "\xe0\xa0\x80"},
      {0x2554, "\xe2\x95\x94"},
      {0xFFFD, "\xef\xbf\xbd"},
      {0xFFFF, "\xef\xbf\xbf"},
      {0x10000, "\xf0\x90\x80\x80"},
      {0x1F600, "\xf0\x9f\x98\x80"},
      {0x10FFFF, "\xf4\x8f\xbf\xbf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::encodeUtf8(c.code), c.bytes) << codesText(std::u32string(1, c.code));
    EXPECT_EQ(shown(platform::decodeUtf8(c.bytes)), codesText(std::u32string(1, c.code)));
  }
}

TEST(Utf8, WhatIsNoCharacterEncodesAsTheReplacementCharacter) {
  // The U suffix makes these unsigned values that convert to char32_t without narrowing.
  for (const char32_t code : {0xD800U, 0xDFFFU, 0x110000U, 0xFFFFFFFFU}) {
    EXPECT_EQ(platform::encodeUtf8(code), "\xef\xbf\xbd") << codesText(std::u32string(1, code));
  }
}

TEST(Utf8, DecodesOnlyWholeShortestForms) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::u32string> codes;
  };
  const Case cases[] = {
      {"empty", "", U""},
      {"mixed lengths", "a\xc3\xa9\xe2\x95\x94\xf0\x9f\x98\x80z", U"a\u00e9\u2554\U0001F600z"},
      {"lone continuation byte", "\xa9", std::nullopt},
      {"overlong two bytes", "\xc1\xa9", std::nullopt},
      {"overlong NUL", "\xc0\x80", std::nullopt},
      {"overlong three bytes", "\xe0\x80\xaf", std::nullopt},
      {"overlong four bytes", "\xf0\x82\x82\xac", std::nullopt},
      {"surrogate half", "\xed\xa0\x80", std::nullopt},
      {"past U+10FFFF", "\xf4\x90\x80\x80", std::nullopt},
      {"lead byte F5", "\xf5\x80\x80\x80", std::nullopt},
      {"byte FF", "\xff", std::nullopt},
      {"cut short at the end", "ab\xe2\x95", std::nullopt},
      {"cut short by ASCII",
       "\xc3"
       "a",
       std::nullopt},
      {"continuation missing in the middle", "\xf0\x9f\x98z", std::nullopt},
  };
  for (const Case& c : cases) {
    // One bad sequence fails the whole input: "ab" followed by a cut-short sequence gives invalid,
    // not "ab".
    EXPECT_EQ(shown(platform::decodeUtf8(c.bytes)), shown(c.codes)) << c.name;
  }
}

TEST(Utf8, OneCharacterTellsItsLength) {
  // The length lets a caller step past this one character and carry on with "rest".
  const auto character = platform::decodeUtf8Character("\xe2\x95\x94rest");
  ASSERT_TRUE(character.has_value());
  EXPECT_EQ(character->code, U'\u2554');
  EXPECT_EQ(character->length, 3U);
  EXPECT_FALSE(platform::decodeUtf8Character("").has_value());
  EXPECT_FALSE(platform::decodeUtf8Character("\xe2\x95").has_value());
}

// The key decoder waits for as many bytes as the lead byte calls for.
TEST(Utf8, LengthFromTheLeadByte) {
  struct Case {
    unsigned char lead;
    int length;
  };
  // A length of 0 marks a byte that cannot start a sequence: the continuation bytes 0x80 to 0xBF,
  // C0 and C1 (which could only begin overlong forms), and F5 and above.
  const Case cases[] = {{0x00, 1}, {0x7F, 1}, {0x80, 0}, {0xBF, 0}, {0xC0, 0},
                        {0xC1, 0}, {0xC2, 2}, {0xDF, 2}, {0xE0, 3}, {0xEF, 3},
                        {0xF0, 4}, {0xF4, 4}, {0xF5, 0}, {0xFF, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(platform::utf8Length(c.lead), c.length) << int{c.lead};
  }
}

}  // namespace
