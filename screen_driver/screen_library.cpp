/*
 * Looks up the embedded screen library and its screens by name, ignoring letter case, and reads
 * single cells of a screen. findLibrary knows only the one library that embeddedLibrary returns.
 * findScreen then searches that library's screens, and screenCell indexes the found screen's
 * parallel character and attribute arrays.
 */
#include "screen_driver/screen_library.h"

#include <algorithm>
#include <cctype>

#include "screen_driver/embedded_library.h"

namespace screen_driver {

namespace {

// Equal only when the lengths match and each pair of bytes agrees after toupper; the unsigned char
// cast keeps bytes above 127 from reaching toupper as negative values.
bool sameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}

}  // namespace

platform::Cell screenCell(const Screen& screen, int row, int column) {
  // Row-major offset from 1-based coordinates: row 2, column 1 gives 1 * SCREEN_COLUMNS + 0.
  const auto index = static_cast<std::size_t>((row - 1) * platform::SCREEN_COLUMNS + (column - 1));
  return platform::Cell{screen.characters[index], screen.attributes[index]};
}

const ScreenLibrary* findLibrary(std::string_view name) {
  const ScreenLibrary& library = embeddedLibrary();
  return sameName(library.name, name) ? &library : nullptr;
}

const Screen* findScreen(const ScreenLibrary& library, std::string_view name) {
  const auto found = std::ranges::find_if(
      library.screens, [name](const Screen& screen) { return sameName(screen.name, name); });
  return found == library.screens.end() ? nullptr : &*found;
}

}  // namespace screen_driver
