#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_check.h"
#include "handicap/core/race.h"
#include "handicap/shell/configuration.h"
#include "handicap/shell/handicap_program.h"
#include "platform/headless/headless_platform.h"
#include "program_keys.h"
#include "support/temp_directory.h"
#include "wind_rez/window_library.h"

// The main program from start-up, driven by keys through every dialogue. The first
// byte picks the monitor in cap.cfg and whether the order form program starts, is
// missing or fails to start; each
// byte after it is a key. Whenever the program waits for a key: no window-library
// error box is up, the cursor is on the screen, at most the program's own windows are
// open, the active window is one of them and no more than 16 horses are entered. Every
// key leads through a bounded number of dialogues, and a program that quits starts
// again on the keys left. Running out of keys is the normal end.
namespace {

// The windows the program opens: message boxes, the rankings list, a horse's menu
// and the yes/no answer box.
constexpr int PROGRAM_WINDOWS = 4;
// No key leads through more dialogues than this before the next is read.
constexpr int DIALOGUES_PER_KEY = 8;

bool errorBoxShown(const platform::TextScreen& screen) {
  // The fatal box's middle row: a frame bar, a blank and "ERROR", in blinking black
  // on light grey.
  constexpr std::string_view OPENING = "\xB3 ERROR";
  const std::uint8_t attribute = platform::makeAttribute(16, 7);
  for (int column = 1; column + static_cast<int>(OPENING.size()) - 1 <= platform::SCREEN_COLUMNS;
       ++column) {
    bool matches = true;
    for (std::size_t i = 0; i < OPENING.size() && matches; ++i) {
      const platform::Cell& cell = screen.cell(13, column + static_cast<int>(i));
      matches =
          cell.character == static_cast<std::uint8_t>(OPENING[i]) && cell.attribute == attribute;
    }
    if (matches) {
      return true;
    }
  }
  return false;
}

std::string brokenProgram(const handicap::HandicapProgram& program,
                          const platform::TextScreen& screen) {
  if (errorBoxShown(screen)) {
    return "a window-library error: " + screen.rowText(13);
  }
  const platform::CursorState& cursor = screen.cursor();
  if (cursor.row < 1 || cursor.row > platform::SCREEN_ROWS || cursor.column < 1 ||
      cursor.column > platform::SCREEN_COLUMNS) {
    return "the cursor is off the screen";
  }
  const windows::WindowLibrary& windows = program.handicapper.windows;
  int open = 0;
  for (const windows::WindowRecord& record : windows.windowTable) {
    open += record.isFree() ? 0 : 1;
  }
  if (open > PROGRAM_WINDOWS) {
    return std::to_string(open) + " windows open";
  }
  const int active = windows.state.activeWindow;
  if (active != windows::NO_WINDOW &&
      (active < windows::TRANSIENT_WINDOW || active > windows::LAST_WINDOW)) {
    return "active window " + std::to_string(active);
  }
  const int horses = program.handicapper.race.header.horseCount;
  if (horses < 0 || horses > handicap::MAX_HORSES) {
    return std::to_string(horses) + " horses";
  }
  return "";
}

// Runs the program from start-up to its end; false when the keys ran out first.
bool runProgram(platform::HeadlessPlatform& host) {
  handicap::HandicapProgram program{host.platform};
  int dialogues = 0;
  host.keyboard.onRead = [&](platform::Key) {
    dialogues = 0;
    requireNothingBroken(brokenProgram(program, host.screen));
  };
  try {
    for (handicap::Dialogue next = handicap::Dialogue::StartUp; next != handicap::Dialogue::End;
         next = handicap::runDialogue(program, next)) {
      if (++dialogues > DIALOGUES_PER_KEY) {
        requireNothingBroken("the dialogues went round without reading a key");
      }
    }
  } catch (const platform::ScriptEnded&) {
    requireNothingBroken(brokenProgram(program, host.screen));
    return false;
  } catch (const platform::ProgramExit& exit) {
    requireNothingBroken("the program ended with status " + std::to_string(exit.status));
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  static const TempDirectory folder;
  platform::HeadlessPlatform host{folder.path()};
  // A file written over is flushed to disk on closing; a new one is not.
  std::filesystem::remove(host.files.pathOf(handicap::CONFIG_FILE));
  if (!handicap::writeConfiguration(host.files, data[0] % 2 == 0 ? 'M' : 'C')) {
    requireNothingBroken("cap.cfg could not be written");
  }
  constexpr std::array LAUNCHES = {platform::LaunchResult::NotFound, platform::LaunchResult::Ran,
                                   platform::LaunchResult::CouldNotStart};
  host.launcher.result = LAUNCHES[(data[0] / 2) % LAUNCHES.size()];
  for (std::size_t i = 1; i < size; ++i) {
    host.keyboard.scriptKey(program_keys::keyOf(data[i]));
  }
  for (std::size_t runs = 0; runProgram(host); ++runs) {
    if (runs > size) {
      requireNothingBroken("the program ended without reading keys");
    }
  }
  return 0;
}
