#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "enrol/enrol_program.h"
#include "enrol/order_prompts.h"
#include "fuzz_check.h"
#include "platform/headless/headless_platform.h"
#include "program_keys.h"

// The order form program from its start, driven by keys through the form, the
// questions and the printout. The first byte picks a working or a failing printer;
// each byte after it is a key. Whenever the program waits for a key the cursor is on
// the screen, and the program says the form was printed only when the printer took
// it. A confirmed exit leaves the screen blank with the cursor at the top left, and
// the program starts again on the keys left. Running out of keys is the normal end.
namespace {

constexpr std::string_view PRINTED_PROMPT = "Registration Form Printed!";

bool showsPrinted(const platform::TextScreen& screen) {
  return screen.rowText(enrol::PROMPT_ROW_1).find(PRINTED_PROMPT) != std::string::npos;
}

std::string brokenAtKey(const platform::HeadlessPlatform& host) {
  const platform::CursorState& cursor = host.screen.cursor();
  if (cursor.row < 1 || cursor.row > platform::SCREEN_ROWS || cursor.column < 1 ||
      cursor.column > platform::SCREEN_COLUMNS) {
    return "the cursor is off the screen";
  }
  if (showsPrinted(host.screen) && host.printer.printed.empty()) {
    return "the form is said to be printed but the printer has nothing";
  }
  return "";
}

std::string brokenAtExit(const platform::TextScreen& screen) {
  const platform::CursorState& cursor = screen.cursor();
  if (cursor.row != 1 || cursor.column != 1 || !cursor.visible) {
    return "the cursor is not shown at the top left after the exit";
  }
  for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
    for (int column = 1; column <= platform::SCREEN_COLUMNS; ++column) {
      if (!(screen.cell(row, column) == platform::Cell{' ', 0x07})) {
        return "the screen is not blank after the exit";
      }
    }
  }
  return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  platform::HeadlessPlatform host{std::filesystem::temp_directory_path()};
  host.printer.failing = data[0] % 2 == 1;
  for (std::size_t i = 1; i < size; ++i) {
    host.keyboard.scriptKey(program_keys::keyOf(data[i]));
  }
  host.keyboard.onRead = [&host](platform::Key) { requireNothingBroken(brokenAtKey(host)); };
  for (std::size_t runs = 0;; ++runs) {
    if (runs > size) {
      requireNothingBroken("the program ended without reading keys");
    }
    try {
      enrol::runEnrol(host.platform);
    } catch (const platform::ScriptEnded&) {
      requireNothingBroken(brokenAtKey(host));
      return 0;
    }
    requireNothingBroken(brokenAtExit(host.screen));
  }
}
