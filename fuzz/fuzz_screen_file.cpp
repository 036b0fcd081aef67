#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "fuzz_file.h"
#include "screen_driver/tools/screen_file.h"
#include "support/temp_directory.h"

// The input is a screen file as the build tool reads it: any text gives a screen or
// an error naming its place in the file, never a crash or another exception. The
// same file with CR LF line ends and a comment after it must read the same.
namespace {

struct Reading {
  std::optional<screen_driver::ScreenFile> screen;
  std::string error;
};

Reading readAs(const std::filesystem::path& path, std::string_view text) {
  writeNewFile(path, text);
  try {
    return {screen_driver::readScreenFile(path), ""};
  } catch (const screen_driver::ScreenFileError& error) {
    return {std::nullopt, error.what()};
  }
}

std::size_t lineCount(std::string_view text) {
  std::size_t lines = 0;
  for (std::size_t start = 0; start < text.size(); ++lines) {
    const std::size_t end = text.find('\n', start);
    start = end == std::string_view::npos ? text.size() : end + 1;
  }
  return lines;
}

// Reads a decimal number at the front of the text and takes it off.
std::optional<std::size_t> takeNumber(std::string_view& text) {
  std::size_t digits = 0;
  std::size_t value = 0;
  while (digits < text.size() && digits < 9 &&
         std::isdigit(static_cast<unsigned char>(text[digits]))) {
    value = value * 10 + static_cast<std::size_t>(text[digits] - '0');
    ++digits;
  }
  text.remove_prefix(digits);
  return digits == 0 ? std::nullopt : std::optional<std::size_t>(value);
}

// "file:line: message" or "file:line:column: message", the line one of the file's
// or the one after its last, the column one of the grid's.
std::string brokenError(const std::string& path, std::string_view error, std::size_t lines) {
  if (!error.starts_with(path + ":")) {
    return "an error without the file's name: " + std::string(error);
  }
  std::string_view rest = error.substr(path.size() + 1);
  const auto line = takeNumber(rest);
  if (!line || *line < 1 || *line > lines + 1) {
    return "an error outside the file's lines: " + std::string(error);
  }
  if (rest.size() > 1 && rest[0] == ':' && rest[1] != ' ') {
    rest.remove_prefix(1);
    const auto column = takeNumber(rest);
    if (!column || *column < 1 || *column > screen_driver::GRID_COLUMNS) {
      return "an error outside the grid's columns: " + std::string(error);
    }
  }
  if (!rest.starts_with(": ") || rest.size() <= 2) {
    return "an error without its message: " + std::string(error);
  }
  return "";
}

// What names the screens in the library: 1 to 8 letters and digits.
bool validName(const std::string& name) {
  return !name.empty() && name.size() <= 8 &&
         std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string brokenScreen(const screen_driver::ScreenFile& screen) {
  if (!validName(screen.monochromeName) || !validName(screen.colourName)) {
    return "a screen name that is not 1 to 8 letters and digits";
  }
  for (std::size_t cell = 0; cell < screen_driver::GRID_CELLS; ++cell) {
    // Cell 0 shows as a blank, so no character of the file stands for it.
    if (screen.characters[cell] == 0) {
      return "a character 0 in cell " + std::to_string(cell);
    }
    // A background is one of the first eight colours, so no cell blinks.
    if (screen.monochromeAttributes[cell] >= 0x80 || screen.colourAttributes[cell] >= 0x80) {
      return "a blinking attribute in cell " + std::to_string(cell);
    }
  }
  return "";
}

bool sameScreen(const screen_driver::ScreenFile& a, const screen_driver::ScreenFile& b) {
  return a.monochromeName == b.monochromeName && a.colourName == b.colourName &&
         a.characters == b.characters && a.monochromeAttributes == b.monochromeAttributes &&
         a.colourAttributes == b.colourAttributes;
}

// The text as an editor on another system might save it.
std::string withCrLfAndComment(std::string_view text) {
  std::string out;
  for (const char c : text) {
    out += c == '\n' ? "\r\n" : std::string(1, c);
  }
  if (!out.empty() && !out.ends_with("\n")) {
    out += "\r\n";
  }
  return out + "\r\n# added after the last line\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TempDirectory folder;
  const std::filesystem::path path = folder.path() / "fuzzed.screen";
  const std::string text(reinterpret_cast<const char*>(data), size);

  const Reading reading = readAs(path, text);
  if (!reading.screen) {
    requireNothingBroken(brokenError(path.string(), reading.error, lineCount(text)));
  } else {
    requireNothingBroken(brokenScreen(*reading.screen));
  }
  // Line ends that are already CR LF would gain a second CR.
  if (text.find('\r') != std::string::npos) {
    return 0;
  }
  const Reading again = readAs(path, withCrLfAndComment(text));
  if (reading.screen.has_value() != again.screen.has_value() ||
      (reading.screen && !sameScreen(*reading.screen, *again.screen))) {
    requireNothingBroken("CR LF line ends or a comment changed the reading: " + reading.error +
                         " / " + again.error);
  }
  return 0;
}
