/*
 * Turns DOS attribute bytes and border colours into ANSI SGR styles that fit the terminal's colour
 * capability, and writes the shortest escape that moves from one style to the next. styleOf and
 * borderStyleOf read a per-capability rule row to decide whether colours are used and how
 * brightness is shown. appendStyleChange weighs a full-reset sequence against a change-only one
 * and keeps the shorter. drawsBlankAlike lets a caller treat two styles as the same for blank
 * cells.
 */
#include "platform/terminal/attribute_style.h"

#include <array>
#include <string_view>
#include <utility>

namespace platform {

namespace {

// DOS colours count blue as bit 0 and red as bit 2; ANSI the other way round.
constexpr std::array<int, 8> ANSI_OF_DOS = {0, 4, 2, 6, 1, 5, 3, 7};

// Perceived lightness of the 16 text-mode colours, for choosing reverse video
// where there are no colours.
// (0.299 R + 0.587 G + 0.114 B of the standard palette).
constexpr std::array<int, 16> LIGHTNESS = {0,  19,  100, 119, 51,  70,  101, 170,
                                           85, 104, 185, 204, 136, 155, 236, 255};

// Bold shows brightness with the bold switch; OwnCode uses the bright colour codes 90-97 or
// 100-107 instead.
enum class Bright { Bold, OwnCode };

struct CapabilityRule {
  bool colours;
  Bright brightForeground;
  bool brightBackground;
};

// Indexed by ColourCapability.
constexpr std::array<CapabilityRule, 4> RULES = {{
    {false, Bright::Bold, false},   // Mono
    {true, Bright::Bold, false},    // Colours8
    {true, Bright::OwnCode, true},  // Colours16
    {true, Bright::OwnCode, true},  // Colours256: the first 16 are the same colours
}};

// The capability's enum value indexes RULES directly, so the enum's order must match the rows.
const CapabilityRule& ruleOf(ColourCapability capability) {
  return RULES[static_cast<std::size_t>(capability)];
}

void appendNumber(std::string& out, int value) {
  out += std::to_string(value);
}

// The parameters of `to` that differ from the reset state.
std::string fromReset(const TerminalStyle& to) {
  // The leading 0 resets everything first, so only what differs from the default needs listing:
  // attribute 0x0C under Colours8 gives "0;1;31;40".
  std::string params = "0";
  const TerminalStyle reset;
  if (to.bold)
    params += ";1";
  if (to.blink)
    params += ";5";
  if (to.reverse)
    params += ";7";
  if (to.foreground != reset.foreground) {
    params += ';';
    appendNumber(params, to.foreground);
  }
  if (to.background != reset.background) {
    params += ';';
    appendNumber(params, to.background);
  }
  return params;
}

void appendSwitch(std::string& params, bool changed, bool on, std::string_view onCode,
                  std::string_view offCode) {
  if (!changed) {
    return;
  }
  if (!params.empty())
    params += ';';
  params += on ? onCode : offCode;
}

// Lists only what changed, using the off codes 22, 25 and 27 for switches turned off. It never
// returns empty here, because appendStyleChange stops early when the styles are equal.
std::string fromKnown(const TerminalStyle& from, const TerminalStyle& to) {
  std::string params;
  appendSwitch(params, from.bold != to.bold, to.bold, "1", "22");
  appendSwitch(params, from.blink != to.blink, to.blink, "5", "25");
  appendSwitch(params, from.reverse != to.reverse, to.reverse, "7", "27");
  if (from.foreground != to.foreground) {
    if (!params.empty())
      params += ';';
    appendNumber(params, to.foreground);
  }
  if (from.background != to.background) {
    if (!params.empty())
      params += ';';
    appendNumber(params, to.background);
  }
  return params;
}

}  // namespace

TerminalStyle styleOf(std::uint8_t attribute, ColourCapability capability) {
  const CapabilityRule& rule = ruleOf(capability);
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  const bool bright = foreground >= 8;
  TerminalStyle style;
  style.blink = (attribute & 0x80) != 0;
  if (!rule.colours) {
    style.bold = bright;
    // Without colours, a background lighter than the foreground is drawn as reverse video: black
    // on light grey (0x70) compares lightness 170 with 0, so reverse is set.
    style.reverse = LIGHTNESS[static_cast<std::size_t>(background)] >
                    LIGHTNESS[static_cast<std::size_t>(foreground)];
    return style;
  }
  const int ansi = ANSI_OF_DOS[static_cast<std::size_t>(foreground & 7)];
  if (bright && rule.brightForeground == Bright::OwnCode) {
    style.foreground = 90 + ansi;
  } else {
    style.foreground = 30 + ansi;
    style.bold = bright;
  }
  style.background = 40 + ANSI_OF_DOS[static_cast<std::size_t>(background)];
  return style;
}

TerminalStyle borderStyleOf(int colour, ColourCapability capability) {
  const CapabilityRule& rule = ruleOf(capability);
  TerminalStyle style;
  if (!rule.colours) {
    return style;
  }
  const int ansi = ANSI_OF_DOS[static_cast<std::size_t>(colour & 7)];
  const bool bright = (colour & 8) != 0;
  style.background = (bright && rule.brightBackground ? 100 : 40) + ansi;
  return style;
}

bool drawsBlankAlike(const TerminalStyle& a, const TerminalStyle& b) {
  const auto fill = [](const TerminalStyle& s) {
    // Under reverse video a blank is filled with the foreground colour, whose look bold can
    // change; otherwise it is filled with the background, and bold does not matter.
    return s.reverse ? std::pair{s.foreground, s.bold} : std::pair{s.background, false};
  };
  return fill(a) == fill(b) && a.blink == b.blink;
}

void appendStyleChange(std::string& out, const std::optional<TerminalStyle>& from,
                       const TerminalStyle& to) {
  if (from == to) {
    return;
  }
  const std::string reset = fromReset(to);
  std::string params = reset;
  if (from) {
    // Switching several things off can cost more than a reset and a fresh start.
    const std::string changes = fromKnown(*from, to);
    // Going from bold, blink and reverse to plain gives "22;25;27" (8 characters) against the
    // reset's "0" (1), so the reset is used; a tie keeps the change list.
    if (changes.size() <= reset.size()) {
      params = changes;
    }
  }
  out += "\x1b[";
  out += params;
  out += 'm';
}

}  // namespace platform
