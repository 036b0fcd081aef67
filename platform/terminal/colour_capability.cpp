#include "platform/terminal/colour_capability.h"

namespace platform {

namespace {

// Terminals that describe themselves as plain xterm or as a screen multiplexer
// report 8 colours in terminfo, yet every one in use shows the 16 of the palette.
bool showsSixteenDespiteTerminfo(std::string_view term) {
  return term == "xterm" || term.starts_with("screen") || term.starts_with("tmux");
}

}  // namespace

ColourCapability colourCapability(std::string_view term, std::string_view colorTerm,
                                  int terminfoColours) {
  if (colorTerm == "truecolor" || colorTerm == "24bit") {
    return ColourCapability::Colours256;
  }
  if (terminfoColours >= 256) {
    return ColourCapability::Colours256;
  }
  if (terminfoColours >= 16) {
    return ColourCapability::Colours16;
  }
  if (terminfoColours >= 8) {
    return showsSixteenDespiteTerminfo(term) ? ColourCapability::Colours16
                                             : ColourCapability::Colours8;
  }
  return ColourCapability::Mono;
}

ColourCapability honourNoColour(ColourCapability capability, std::string_view noColor) {
  return noColor.empty() ? capability : ColourCapability::Mono;
}

}  // namespace platform
