#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display_settings.h"
#include "platform/text_screen.h"

namespace handicap {

// The help area of the horse form, rows 18-21, columns 2-60; the horse entry writes
// its prompts there too.
inline constexpr int HELP_TOP_ROW = 18;
inline constexpr int HELP_BOTTOM_ROW = 21;
inline constexpr int HELP_LEFT_COLUMN = 2;
inline constexpr int HELP_WIDTH = 59;

// The double quotation mark and the answers quoted with it, as the help texts show them.
inline constexpr char quoteMark[] = "\"";
inline constexpr char quotedYes[] = "\"Y\"";
inline constexpr char quotedNo[] = "\"N\"";

// Help of one field: its lines, one a row from firstRow down.
struct HelpLines {
  int firstRow = HELP_TOP_ROW;
  std::vector<std::string> lines;
};

// Blanks the help area in the screen colours, which stay set.
void clearHelpArea(platform::TextScreen& screen, const platform::DisplaySettings& display);

// Writes the text on the row from column INT((60 - length) / 2), trailing blanks
// counted, in the colours in force.
void centreHelpLine(platform::TextScreen& screen, int row, std::string_view text);

// The help of horse form field 1..19; none for any other number.
HelpLines horseFieldHelp(int field);

// The horse form's hook for a field that has just become current: a clean help area
// with that field's help in it.
void showHorseFieldHelp(platform::TextScreen& screen, const platform::DisplaySettings& display,
                        int field);

}  // namespace handicap
