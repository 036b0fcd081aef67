/*
 * Runs the window library's scroll list on a headless screen painted with a known pattern, then
 * compares the screen against that pattern. The listing flag is shared with the keyboard's read
 * hook and limits the per-key checks to the time a list is running. The covered mask is taken once
 * from the window record and marks the only cells that may change. Every reopened window uses the
 * same shape values and the same place.
 */
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "nscroll/scroll_list.h"
#include "platform/headless/headless_platform.h"
#include "support/list_invariants.h"
#include "wind_rez/library_setup.h"
#include "wind_rez/window_manager.h"

// The first six bytes shape the window and the list (rows, width, border, item count
// and mode, starting item, hot-letter colour); each byte after them picks a key. Each
// time the list returns it runs again, in the window opened afresh, on the keys left.
// The invariants are checked before every key the list reads and after it returns;
// closing the window must give back the screen as it was.
namespace {

constexpr std::size_t SHAPE_BYTES = 6;
constexpr int WINDOW = 5;

const std::vector<std::string> ITEMS = {
    "Alpha",  "Br@avo", "-",        "Charlie horse", "Delta",   "Echo echo echo echo echo echo",
    "F",      "-",      "Go@lf",    "Hotel",         "India",   "-",
    "Juliet", "Kilo",   "L@ima",    "Mike",          "-",       "November",
    "Oscar",  "Papa",   "Quebec q", "Romeo",         "Si@erra", "-"};

constexpr std::array<platform::Key, 16> KEYS = {
    platform::keys::UP,      platform::keys::DOWN,
    platform::keys::PGUP,    platform::keys::PGDN,
    platform::keys::HOME,    platform::keys::END,
    platform::keys::LEFT,    platform::keys::RIGHT,
    platform::keys::F(3),    platform::keys::TAB_KEY,
    platform::keys::ESC_KEY, platform::keys::ENTER_KEY,
    platform::charKey('-'),  platform::charKey('1'),
    platform::charKey(' '),  platform::extendedKey(platform::keys::SCAN_SHIFT_TAB)};

// Letters keep their own key; any other byte picks from KEYS by byte % 16, so 0x21 gives index 1,
// DOWN.
platform::Key keyOf(std::uint8_t byte) {
  if (byte >= 'a' && byte <= 'z') {
    return platform::charKey(static_cast<char>(byte));
  }
  if (byte >= 'A' && byte <= 'Z') {
    return platform::charKey(static_cast<char>(byte));
  }
  return KEYS[byte % KEYS.size()];
}

std::vector<platform::Cell> snapshot(const platform::TextScreen& screen) {
  std::vector<platform::Cell> cells;
  for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
    for (int column = 1; column <= platform::SCREEN_COLUMNS; ++column) {
      cells.push_back(screen.cell(row, column));
    }
  }
  return cells;
}

// Marks each cell of the window record's rectangle at the same index that snapshot gives it: (row
// - 1) * SCREEN_COLUMNS + column - 1.
std::vector<bool> coveredBy(const windows::WindowRecord& r) {
  std::vector<bool> covered(
      static_cast<std::size_t>(platform::SCREEN_ROWS * platform::SCREEN_COLUMNS), false);
  for (int row = r.top; row < r.top + r.height; ++row) {
    for (int column = r.left; column < r.left + r.width; ++column) {
      covered[static_cast<std::size_t>((row - 1) * platform::SCREEN_COLUMNS + column - 1)] = true;
    }
  }
  return covered;
}

// A returned selection must lie in 0 to count, or may be -1 only when mode is "S" with one item. A
// divider is refused only for selections 2 to count - 1, and only when every item fits in the
// visible rows. For example, count 10, visible 12 and selection 3 hit ITEMS[2], which is "-".
std::string brokenChoice(int selection, int count, const std::string& mode, int visible) {
  if (selection < (mode == "S" && count == 1 ? -1 : 0) || selection > count) {
    return "item " + std::to_string(selection) + " chosen of " + std::to_string(count);
  }
  if (selection >= 2 && selection < count && count <= visible &&
      ITEMS[static_cast<std::size_t>(selection - 1)] == "-") {
    return "a divider chosen";
  }
  return "";
}

void closeAndCheck(windows::WindowLibrary& lib, const std::vector<platform::Cell>& original) {
  windows::CLOSWIND(lib, WINDOW, true);
  if (snapshot(lib.screen) != original) {
    requireNothingBroken("closing the window did not give back the screen");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < SHAPE_BYTES) {
    return 0;
  }
  platform::HeadlessPlatform host{std::filesystem::temp_directory_path()};
  windows::WindowLibrary lib{host.platform};
  windows::INITWIND(lib, 1, 2, 8, 0);
  // Each cell's letter and attribute come from its position, so neighbouring cells differ; row 1,
  // column 1 gets 'i' with 0x32.
  for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
    for (int column = 1; column <= platform::SCREEN_COLUMNS; ++column) {
      host.screen.setCell(row, column,
                          platform::Cell{static_cast<std::uint8_t>('a' + (row * 7 + column) % 26),
                                         static_cast<std::uint8_t>(0x30 + (row + column) % 7)});
    }
  }
  const std::vector<platform::Cell> original = snapshot(host.screen);

  // Bit 7 of data[0] gives a title; rows then run 5 to 16, and 3 to 16 without one.
  const bool titled = (data[0] & 0x80) != 0;
  const int rows = (titled ? 5 : 3) + data[0] % (titled ? 12 : 14);
  const int width = 5 + data[1] % 46;
  // Width runs 5 to 50. The code has 100 for a title, data[2] % 5 in the tens and data[2] / 5 % 3
  // in the units, so data[2] 17 gives 20, or 120 with a title.
  const int code = (titled ? 100 : 0) + data[2] % 5 * 10 + data[2] / 5 % 3;
  // data[3] sets both the count (1 to 24, from data[3] % 24) and the mode (from data[3] / 24 % 4);
  // 50 gives 3 items in mode "S".
  const int count = 1 + data[3] % static_cast<int>(ITEMS.size());
  std::string mode = std::array<const char*, 4>{"s", "A", "S", "a"}[data[3] / 24 % 4];
  // The starting selection runs -1 to 25, so it can lie outside 1 to count. highlight is 0 for an
  // even data[5] and data[5] itself for an odd one.
  int selection = data[4] % 27 - 1;
  const int highlight = data[5] % 2 == 0 ? 0 : data[5];

  // The window's place never changes, so neither do the cells it covers.
  int top = 3;
  int left = 4;
  windows::OPENWIND(lib, WINDOW, titled ? "@Centred" : "", top, left, width, rows, 0x1e, code);
  const std::vector<bool> covered = coveredBy(lib.windowTable[static_cast<std::size_t>(WINDOW)]);
  const int visible = lib.state.working.rows - 2;

  for (std::size_t i = SHAPE_BYTES; i < size; ++i) {
    host.keyboard.scriptKey(keyOf(data[i]));
  }
  bool listing = false;
  // Runs on every key read but checks only while listing is true, so nothing is checked while a
  // window is being closed and reopened between lists.
  host.keyboard.onRead = [&](platform::Key) {
    if (listing) {
      requireNothingBroken(list_invariants::changedCellOutside(host.screen, original, covered));
      requireNothingBroken(
          list_invariants::brokenListShape(host.screen, lib.state.working, count, mode));
    }
  };
  for (std::size_t lists = 0; host.keyboard.keysLeft() > 0 && lists <= size; ++lists) {
    if (lists > 0) {  // each list in a window of its own, as a menu shown again would be
      closeAndCheck(lib, original);
      windows::OPENWIND(lib, WINDOW, titled ? "@Centred" : "", top, left, width, rows, 0x1e, code);
    }
    listing = true;
    // A ScriptEnded while the list runs ends the loop; the window is still closed and checked
    // below, but brokenChoice does not run for that list.
    try {
      windows::SCRLWIND(lib, ITEMS, count, mode, selection, highlight);
    } catch (const platform::ScriptEnded&) {
      break;
    }
    listing = false;
    requireNothingBroken(brokenChoice(selection, count, mode, visible));
    requireNothingBroken(list_invariants::changedCellOutside(host.screen, original, covered));
  }
  closeAndCheck(lib, original);
  return 0;
}
