#pragma once

#include <string>

#include "handicap/shell/handicapper.h"

namespace handicap {

inline constexpr int RACE_STATUS_ROW = 17;
inline constexpr int HORSES_STATUS_ROW = 18;

// "Current Race: " and the race label; "Number of Horses:" and the count with its
// leading blank.
std::string raceStatusLine(const RaceHeader& header);
std::string horsesStatusLine(const RaceHeader& header);

// Clears the screen, shows the menu backdrop and the two status lines under the menu.
void showStatusScreen(Handicapper& handicapper);

}  // namespace handicap
