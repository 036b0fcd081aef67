#pragma once

#include <string>
#include <string_view>

namespace screen_driver {

// The library the program loads at start-up and the screens it shows, each as a
// monochrome and a colour variant.

inline constexpr std::string_view SCREEN_LIBRARY_NAME = "vq7s";

struct ScreenNames {
  std::string_view monochrome;
  std::string_view colour;
};

inline constexpr ScreenNames FIRST_TITLE_SCREEN{"kvzmono", "kvzcolor"};
inline constexpr ScreenNames SECOND_TITLE_SCREEN{"qrd40m", "qrd40c"};
inline constexpr ScreenNames MENU_BACKDROP_SCREEN{"hmen4mg", "hmen4cg"};
inline constexpr ScreenNames PLUSFORM_INFO_SCREEN{"aboutem", "aboutec"};
inline constexpr ScreenNames TAILOR_INFO_SCREEN{"aboutcm", "aboutcc"};
inline constexpr ScreenNames RACE_FORM_SCREEN{"H4DATEM", "H4DATEC"};
inline constexpr ScreenNames HORSE_FORM_SCREEN{"SPDSXBW", "SPEEDSEX"};

constexpr std::string_view screenFor(ScreenNames names, bool colourDisplay) {
  return colourDisplay ? names.colour : names.monochrome;
}

// The command texts: "~x:l=" name "/" and "~x:s=" name "/".
std::string loadLibraryCommand(std::string_view library);
std::string showScreenCommand(std::string_view screen);

}  // namespace screen_driver
