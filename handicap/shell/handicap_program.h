#pragma once

#include <array>
#include <string>

#include "handicap/shell/dialogue.h"
#include "handicap/shell/handicapper.h"
#include "handicap/shell/menu_state.h"
#include "platform/platform.h"

namespace handicap {

// Texts of the small menu the rankings list opens for one horse.
inline constexpr int ENTRY_MENU_ITEMS = 3;

// The whole main program: the handicapping state plus what the shell's dialogues keep
// between visits.
struct HandicapProgram {
  explicit HandicapProgram(platform::Platform& platform) : handicapper(platform) {}

  Handicapper handicapper;
  char lastAnswer = 0;   // the answer to the last yes/no question
  int selectedSlot = 0;  // the horse the rankings list highlights when it opens
  std::array<std::string, ENTRY_MENU_ITEMS> entryMenu;
  MenuState menu;  // the numbered menu the main and handicapping menus share
};

// Runs the main program from start-up to its end.
void runHandicap(platform::Platform& platform);

// Runs one dialogue and returns the one that follows it.
Dialogue runDialogue(HandicapProgram& program, Dialogue dialogue);

// Start-up: the screen library, the constant tables, cap.cfg, the two title screens,
// the window library, one key. Leads to the main menu.
Dialogue startUp(HandicapProgram& program);

}  // namespace handicap
