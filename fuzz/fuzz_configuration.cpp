/*
 * Fuzz target for the configuration file. It checks that firstConfigItem takes the first item
 * either as quoted text or as a bare run up to a comma or line end. It checks that displayFor
 * turns "C" into colour and any other item into monochrome, with bright white on blue or on black.
 * It then writes the bytes as the config file in a temporary folder and checks that
 * readConfiguration picks the same display and leaves the screen cleared in its colours.
 * requireNothingBroken aborts on the first rule that fails.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "fuzz_file.h"
#include "handicap/shell/configuration.h"
#include "platform/headless/headless_platform.h"
#include "support/temp_directory.h"

// The input is the whole of cap.cfg. Its first item is taken apart by the rules of
// the file, and the file is read as start-up reads it, from a real folder: any bytes
// give colour or monochrome, and the screen is cleared in the colours they choose.
namespace {

// Longer files are read only in part, so their first item may be cut.
constexpr std::size_t WHOLE_FILE = 4096;

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Leading blanks, tabs and line breaks are skipped first. A quoted item must be the text right
// after the opening quote. A bare item must start where the text does, hold no comma or line
// break, and end without trailing blanks. It may be followed only by blanks and then a comma, a
// line end or the end of the input: "  C ,x" must give "C".
std::string brokenItem(std::string_view text, const std::string& item) {
  std::size_t start = 0;
  while (start < text.size() && isBlank(text[start])) {
    ++start;
  }
  const std::string_view rest = text.substr(start);
  if (!rest.empty() && rest.front() == '"') {
    const std::string_view quoted = rest.substr(1);
    if (!quoted.starts_with(item) || item.find('"') != std::string::npos) {
      return "a quoted item is not the text up to its closing quote";
    }
    // An item as long as the rest of the input means no closing quote was found; that case is
    // accepted.
    if (item.size() < quoted.size() && quoted[item.size()] != '"') {
      return "a quoted item ends before its closing quote";
    }
    return "";
  }
  if (!rest.starts_with(item)) {
    return "the item is not where the first item starts";
  }
  if (item.find_first_of(",\r\n") != std::string::npos) {
    return "the item runs past a comma or the line's end";
  }
  if (!item.empty() && (item.back() == ' ' || item.back() == '\t')) {
    return "the item keeps trailing blanks";
  }
  std::size_t after = item.size();
  while (after < rest.size() && (rest[after] == ' ' || rest[after] == '\t')) {
    ++after;
  }
  if (after < rest.size() && rest[after] != ',' && rest[after] != '\r' && rest[after] != '\n') {
    return "the item ends before a comma or the line's end";
  }
  return "";
}

std::string brokenDisplay(const std::string& item, const platform::DisplaySettings& display) {
  if (display.colourDisplay != (item == "C")) {
    return "the item \"" + item + "\" chose the wrong monitor type";
  }
  // Colour expects blue (1) for both background and border, and monochrome expects black (0), with
  // foreground 15 in both.
  const int back = display.colourDisplay ? 1 : 0;
  if (display.screenFore != 15 || display.screenBack != back || display.screenBorder != back) {
    return "colours other than bright white on blue or on black";
  }
  return "";
}

std::string brokenScreen(const platform::TextScreen& screen,
                         const platform::DisplaySettings& display) {
  const std::uint8_t attribute = platform::makeAttribute(display.screenFore, display.screenBack);
  if (screen.currentAttribute() != attribute || screen.border() != display.screenBorder) {
    return "the screen colours are not the display's";
  }
  for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
    for (int column = 1; column <= platform::SCREEN_COLUMNS; ++column) {
      // Every cell must be a blank in the display's own attribute, not just the current attribute
      // and border.
      if (screen.cell(row, column) != platform::Cell{' ', attribute}) {
        return "the screen was not cleared in the display's colours";
      }
    }
  }
  return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string item = handicap::firstConfigItem(text);
  requireNothingBroken(brokenItem(text, item));
  requireNothingBroken(brokenDisplay(item, handicap::displayFor(item)));

  // The folder is made once for the whole run; each input writes the config file into it afresh.
  static const TempDirectory folder;
  platform::HeadlessPlatform host{folder.path()};
  writeNewFile(host.files.pathOf(handicap::CONFIG_FILE), text);
  platform::DisplaySettings display;
  handicap::readConfiguration(host.platform, display);
  // Past WHOLE_FILE the display may differ from displayFor's, but the screen must still be cleared
  // in whatever colours were read.
  if (size <= WHOLE_FILE) {
    requireNothingBroken(brokenDisplay(item, display));
  }
  requireNothingBroken(brokenScreen(host.screen, display));
  return 0;
}
