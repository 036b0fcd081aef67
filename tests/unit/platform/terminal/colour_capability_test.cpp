#include "platform/terminal/colour_capability.h"

#include <gtest/gtest.h>

namespace {

struct CapabilityCase {
  const char* term;
  const char* colorTerm;
  int terminfoColours;
  platform::ColourCapability expected;
};

TEST(ColourCapability, FollowsTermColortermAndTheTerminfoCount) {
  const CapabilityCase cases[] = {
      {"xterm-256color", "", 256, platform::ColourCapability::Colours256},
      {"tmux-256color", "", 256, platform::ColourCapability::Colours256},
      {"xterm-16color", "", 16, platform::ColourCapability::Colours16},
      // Plain xterm and the multiplexers report 8 but show 16.
      {"xterm", "", 8, platform::ColourCapability::Colours16},
      {"screen", "", 8, platform::ColourCapability::Colours16},
      {"screen.xterm-new", "", 8, platform::ColourCapability::Colours16},
      {"tmux", "", 8, platform::ColourCapability::Colours16},
      // The Linux console and other 8-colour terminals: bold for bright.
      {"linux", "", 8, platform::ColourCapability::Colours8},
      {"xterm-color", "", 8, platform::ColourCapability::Colours8},
      {"ansi", "", 8, platform::ColourCapability::Colours8},
      // No colours.
      {"vt100", "", -1, platform::ColourCapability::Mono},
      {"vt220", "", 0, platform::ColourCapability::Mono},
      {"xterm-mono", "", -1, platform::ColourCapability::Mono},
      // A terminal that says it has direct colour has the palette too.
      {"xterm", "truecolor", 8, platform::ColourCapability::Colours256},
      {"vt100", "24bit", -1, platform::ColourCapability::Colours256},
      {"linux", "yes", 8, platform::ColourCapability::Colours8},
  };
  for (const CapabilityCase& c : cases) {
    EXPECT_EQ(platform::colourCapability(c.term, c.colorTerm, c.terminfoColours), c.expected)
        << c.term << " COLORTERM=" << c.colorTerm << " colours " << c.terminfoColours;
  }
}

TEST(ColourCapability, NoColorSetAndNotEmptyLeavesNoColours) {
  const platform::ColourCapability all[] = {
      platform::ColourCapability::Mono, platform::ColourCapability::Colours8,
      platform::ColourCapability::Colours16, platform::ColourCapability::Colours256};
  for (const platform::ColourCapability capability : all) {
    // Unset and empty read alike: the terminal's own capability stands.
    EXPECT_EQ(platform::honourNoColour(capability, ""), capability);
    // Any other value, even "0", asks for no colours.
    for (const char* value : {"1", "0", "yes", " "}) {
      EXPECT_EQ(platform::honourNoColour(capability, value), platform::ColourCapability::Mono)
          << "NO_COLOR=" << value;
    }
  }
}

}  // namespace
