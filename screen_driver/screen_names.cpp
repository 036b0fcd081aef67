/*
 * Builds the command texts that load a screen library and show one screen, each the name between a
 * fixed prefix and a closing slash.
 */
#include "screen_driver/screen_names.h"

namespace screen_driver {

std::string loadLibraryCommand(std::string_view library) {
  return "~x:l=" + std::string(library) + "/";
}

std::string showScreenCommand(std::string_view screen) {
  return "~x:s=" + std::string(screen) + "/";
}

}  // namespace screen_driver
