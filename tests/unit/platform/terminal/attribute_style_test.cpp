/*
 * Checks how a DOS attribute byte becomes a terminal style for each colour capability, how a
 * border colour becomes a background-only style, and which escape sequence takes the terminal from
 * one style to another. PrintTo makes failed comparisons print the style's fields.
 */
#include "platform/terminal/attribute_style.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

// Readable failures; beside the type, where the printer looks for it.
namespace platform {
void PrintTo(const TerminalStyle& style, std::ostream* out) {
  *out << "{" << style.foreground << ", " << style.background << (style.bold ? ", bold" : "")
       << (style.blink ? ", blink" : "") << (style.reverse ? ", reverse" : "") << "}";
}
}  // namespace platform

namespace {

struct StyleCase {
  const char* name;
  std::uint8_t attribute;
  platform::ColourCapability capability;
  // The expected values are ANSI SGR numbers; 39 and 49 are the terminal's default foreground and
  // background.
  platform::TerminalStyle expected;  // foreground, background, bold, blink, reverse
};

TEST(AttributeStyle, DosAttributesBecomeAnsiStyles) {
  using enum platform::ColourCapability;
  // Low nibble is the foreground, bits 4–6 the background and bit 7 blink. 0x14 is DOS red (4) on
  // blue (1), so it becomes 31 on 44.
  const StyleCase cases[] = {
      // Red and blue trade places: DOS 1 is blue, ANSI 1 red.
      {"blue on black", 0x01, Colours16, {34, 40, false, false, false}},
      {"red on blue", 0x14, Colours16, {31, 44, false, false, false}},
      {"cyan on brown", 0x63, Colours16, {36, 43, false, false, false}},
      {"brown on cyan", 0x36, Colours16, {33, 46, false, false, false}},
      {"magenta stays", 0x55, Colours16, {35, 45, false, false, false}},
      {"light grey on black", 0x07, Colours16, {37, 40, false, false, false}},
      // Bright foregrounds: their own codes on 16 colours, bold on 8.
      {"bright white on blue, 16", 0x1F, Colours16, {97, 44, false, false, false}},
      {"bright white on blue, 256", 0x1F, Colours256, {97, 44, false, false, false}},
      {"bright white on blue, 8", 0x1F, Colours8, {37, 44, true, false, false}},
      {"dark grey, 16", 0x08, Colours16, {90, 40, false, false, false}},
      {"dark grey, 8", 0x08, Colours8, {30, 40, true, false, false}},
      {"light blue, 16", 0x09, Colours16, {94, 40, false, false, false}},
      {"yellow, 8", 0x0E, Colours8, {33, 40, true, false, false}},
      // Bit 7 blinks.
      {"blinking, 16", 0x9E, Colours16, {93, 44, false, true, false}},
      {"blinking, 8", 0x8C, Colours8, {31, 40, true, true, false}},
      {"blinking, mono", 0x87, Mono, {39, 49, false, true, false}},
      // No colours: brightness is bold, a background lighter than the text reverse.
      {"mono light grey on black", 0x07, Mono, {39, 49, false, false, false}},
      {"mono bright white on black", 0x0F, Mono, {39, 49, true, false, false}},
      {"mono black on light grey", 0x70, Mono, {39, 49, false, false, true}},
      {"mono blue on light grey", 0x71, Mono, {39, 49, false, false, true}},
      {"mono bright white on blue", 0x1F, Mono, {39, 49, true, false, false}},
      {"mono black on blue", 0x10, Mono, {39, 49, false, false, true}},
      {"mono yellow on brown", 0x6E, Mono, {39, 49, true, false, false}},
      {"mono light grey on cyan", 0x37, Mono, {39, 49, false, false, false}},
      {"mono blinking reverse", 0xF0, Mono, {39, 49, false, true, true}},
  };
  for (const StyleCase& c : cases) {
    EXPECT_EQ(platform::styleOf(c.attribute, c.capability), c.expected) << c.name;
  }
}

TEST(AttributeStyle, BorderColourIsABackgroundOnly) {
  // Only the background is set, and the foreground stays 39. Colour 9 is bright on 16 colours
  // (104) and falls back to 44 on 8. DOS 4 (red) becomes 41. Mono gives the default style.
  EXPECT_EQ(platform::borderStyleOf(1, platform::ColourCapability::Colours16),
            (platform::TerminalStyle{39, 44}));
  EXPECT_EQ(platform::borderStyleOf(9, platform::ColourCapability::Colours16),
            (platform::TerminalStyle{39, 104}));
  EXPECT_EQ(platform::borderStyleOf(9, platform::ColourCapability::Colours8),
            (platform::TerminalStyle{39, 44}));
  EXPECT_EQ(platform::borderStyleOf(4, platform::ColourCapability::Colours256),
            (platform::TerminalStyle{39, 41}));
  EXPECT_EQ(platform::borderStyleOf(1, platform::ColourCapability::Mono),
            platform::TerminalStyle{});
}

std::string change(const std::optional<platform::TerminalStyle>& from,
                   const platform::TerminalStyle& to) {
  // Starts empty, so the result holds only what appendStyleChange added.
  std::string out;
  platform::appendStyleChange(out, from, to);
  return out;
}

TEST(AttributeStyle, OnlyTheChangedPartsAreSent) {
  const platform::TerminalStyle whiteOnBlue{97, 44, false, false, false};
  const platform::TerminalStyle blackOnGrey{30, 47, false, false, false};
  const platform::TerminalStyle yellowOnBlue{93, 44, false, false, false};
  const platform::TerminalStyle blinking{97, 44, false, true, false};
  const platform::TerminalStyle boldBlinkReverse{39, 49, true, true, true};
  EXPECT_EQ(change(whiteOnBlue, whiteOnBlue), "");
  // With no known previous style, the sequence starts with a reset (0) and then sets the style.
  EXPECT_EQ(change(std::nullopt, whiteOnBlue), "\x1b[0;97;44m");
  EXPECT_EQ(change(std::nullopt, platform::TerminalStyle{}), "\x1b[0m");
  EXPECT_EQ(change(whiteOnBlue, yellowOnBlue), "\x1b[93m");
  EXPECT_EQ(change(whiteOnBlue, blackOnGrey), "\x1b[30;47m");
  // Only the one changed attribute is sent: 5 turns blink on and 25 turns it off.
  EXPECT_EQ(change(whiteOnBlue, blinking), "\x1b[5m");
  EXPECT_EQ(change(blinking, whiteOnBlue), "\x1b[25m");
  EXPECT_EQ(change(platform::TerminalStyle{}, boldBlinkReverse), "\x1b[1;5;7m");
  // Switching three things off costs more than starting from a reset.
  EXPECT_EQ(change(boldBlinkReverse, platform::TerminalStyle{}), "\x1b[0m");
}

}  // namespace
