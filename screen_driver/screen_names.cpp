#include "screen_driver/screen_names.h"

std::string loadLibraryCommand(std::string_view library) {
  return "~x:l=" + std::string(library) + "/";
}

std::string showScreenCommand(std::string_view screen) {
  return "~x:s=" + std::string(screen) + "/";
}
