#pragma once

namespace handicap {

// The dialogues of the main program. Each dialogue ends by naming the one that
// follows; the program runs them one after another in a loop, so a long evening of
// menus and horses never grows the stack.
enum class Dialogue {
  StartUp,
  MainMenu,
  HandicappingMenu,
  EnterRace,
  EnterNewHorse,
  UpdateHorse,
  RankingsBrowser,
  End,
};

}  // namespace handicap
