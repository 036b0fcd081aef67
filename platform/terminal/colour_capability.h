#pragma once

#include <string_view>

namespace platform {

// How many colours the terminal can show, as far as our drawing cares.
enum class ColourCapability {
  Mono,       // no colours: brightness as bold, light backgrounds as reverse video
  Colours8,   // eight colours: a bright foreground is drawn bold
  Colours16,  // the bright colours have their own codes
  Colours256,
};

// term and colorTerm are the TERM and COLORTERM variables (empty when unset);
// terminfoColours is the terminfo colour count (-1 or 0 when it has none).
ColourCapability colourCapability(std::string_view term, std::string_view colorTerm,
                                  int terminfoColours);

// The capability the drawing uses: none at all when NO_COLOR (noColor, empty when
// unset) is set and not empty, as every program that honours it does.
ColourCapability honourNoColour(ColourCapability capability, std::string_view noColor);

}  // namespace platform
