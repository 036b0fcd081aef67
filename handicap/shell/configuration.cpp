/*
 * Keeps the monitor type in cap.cfg and turns it into display settings. readConfiguration makes
 * the file with M when it is absent, reads at most CONFIG_READ_LIMIT bytes, takes the first item,
 * maps it through displayFor and applies the result to the screen. writeConfiguration replaces the
 * file with one letter and a CR LF line end. applyDisplaySettings is also used by callers that
 * change the settings without rereading the file.
 */
#include "handicap/shell/configuration.h"

namespace handicap {

namespace {

// Only the first item counts, so a huge file need not be read whole.
constexpr std::size_t CONFIG_READ_LIMIT = 4096;

bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

std::string firstConfigItem(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || isLineEnd(text[i]))) {
    ++i;
  }
  if (i < text.size() && text[i] == '"') {
    const std::size_t close = text.find('"', i + 1);
    // An unclosed quote gives the rest of the text: "C with no closing quote gives C.
    return std::string(text.substr(i + 1, close == std::string_view::npos ? close : close - i - 1));
  }
  std::size_t end = i;
  while (end < text.size() && text[end] != ',' && !isLineEnd(text[end])) {
    ++end;
  }
  std::string item(text.substr(i, end - i));
  // Only unquoted items lose their trailing blanks, so a quoted "C " keeps its blank and so does
  // not match C, while C followed by spaces gives C.
  while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) {
    item.pop_back();
  }
  return item;
}

platform::DisplaySettings displayFor(std::string_view monitorLetter) {
  // Only the exact item C means colour; c or Colour give monochrome.
  if (monitorLetter == "C") {
    return platform::DisplaySettings{true, 15, 1, 1};
  }
  return platform::DisplaySettings{false, 15, 0, 0};
}

bool writeConfiguration(platform::Files& files, char monitorLetter) {
  // There is no terminating zero: the view takes exactly three bytes, the letter and then CR LF.
  const char line[] = {monitorLetter, '\r', '\n'};
  return files.write(CONFIG_FILE, std::string_view(line, sizeof line));
}

void readConfiguration(platform::Platform& platform, platform::DisplaySettings& display) {
  if (!platform.files.exists(CONFIG_FILE)) {
    // The result of this write is not checked; the read below decides, and a text that cannot be
    // read counts as M.
    writeConfiguration(platform.files, 'M');
  }
  const auto text = platform.files.read(CONFIG_FILE, CONFIG_READ_LIMIT);
  display = displayFor(text ? firstConfigItem(*text) : "M");
  applyDisplaySettings(platform.screen, display);
}

void applyDisplaySettings(platform::TextScreen& screen, const platform::DisplaySettings& display) {
  screen.setColours(display.screenFore, display.screenBack);
  screen.setBorder(display.screenBorder);
  screen.clear();
}

}  // namespace handicap
