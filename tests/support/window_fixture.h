#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "platform/headless/headless_platform.h"
#include "wind_rez/library_setup.h"
#include "wind_rez/window_library.h"
#include "wind_rez/window_manager.h"

// A window library on the headless platform, set up as the main program does on a
// colour display (beep as the signal, shadow attribute 8).
struct WindowTest : ::testing::Test {
  platform::HeadlessPlatform host{std::filesystem::temp_directory_path()};
  windows::WindowLibrary lib{host.platform};

  void SetUp() override { windows::INITWIND(lib, 1, 2, 8, 0); }

  // Cells that differ from each other in character and attribute, so that a restored
  // cell can be told from a redrawn or blanked one.
  void paintBackground() {
    for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
      for (int column = 1; column <= platform::SCREEN_COLUMNS; ++column) {
        const auto character = static_cast<std::uint8_t>('a' + (row * 7 + column) % 26);
        const auto attribute = static_cast<std::uint8_t>(0x30 + (row + column) % 7);
        host.screen.setCell(row, column, platform::Cell{character, attribute});
      }
    }
  }

  // OPENWIND with a position the caller does not need back.
  void open(int window, std::string_view title, int top, int left, int width, int rows,
            int attribute, int borderCode) {
    windows::OPENWIND(lib, window, title, top, left, width, rows, attribute, borderCode);
  }
};

// Runs a call that must end the program; gives the status it ends with, or -1.
template <class Call>
int exitStatusOf(Call call) {
  try {
    call();
  } catch (const platform::ProgramExit& exit) {
    return exit.status;
  }
  return -1;
}
