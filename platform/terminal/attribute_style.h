#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/terminal/colour_capability.h"

namespace platform {

// The look of a cell as SGR parameters: foreground 30-37, 90-97 or 39 (the
// terminal's own), background 40-47, 100-107 or 49, and three switches.
struct TerminalStyle {
  int foreground = 39;
  int background = 49;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

// The style of a DOS attribute byte (bits 0-3 foreground, 4-6 background, 7 blink).
TerminalStyle styleOf(std::uint8_t attribute, ColourCapability capability);

// The style of the cells outside the 80x25 grid for a border colour 0-15.
TerminalStyle borderStyleOf(int colour, ColourCapability capability);

// Whether a blank drawn in one style looks like a blank drawn in the other: only
// the colour that fills the cell counts (the foreground's, bold included, under
// reverse video) and blinking, which some consoles show as a bright background.
bool drawsBlankAlike(const TerminalStyle& a, const TerminalStyle& b);

// Appends the one SGR sequence that turns `from` into `to` (nothing when equal).
// An unknown `from` starts from a reset.
void appendStyleChange(std::string& out, const std::optional<TerminalStyle>& from,
                       const TerminalStyle& to);

}  // namespace platform
