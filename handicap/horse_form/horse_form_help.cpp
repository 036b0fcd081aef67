/*
 * Builds and shows the help text for each horse-form field in a four-row area below the fields.
 * horseFieldHelp maps a field number to a first row and its lines; showHorseFieldHelp blanks the
 * area with clearHelpArea, which leaves the screen colours set for the writing that follows, and
 * then writes each line centred on a 60-column span, one row lower each time. The form calls it
 * when a field becomes current, and the field checks call it for the field they send the player
 * back to.
 */
#include "handicap/horse_form/horse_form_help.h"

#include <algorithm>

namespace handicap {

namespace {

// The centre of the help area rather than of the screen.
constexpr int HELP_CENTRING_WIDTH = 60;

// Wraps one answer letter in double quotes, e.g. 'U' becomes "U" with its quotation marks.
std::string quoted(char answer) {
  return std::string(quoteMark) + answer + quoteMark;
}

}  // namespace

void clearHelpArea(platform::TextScreen& screen, const platform::DisplaySettings& display) {
  screen.setColours(display.screenFore, display.screenBack);
  const std::string blanks(HELP_WIDTH, ' ');
  // Rows 18 to 21 each get HELP_WIDTH blanks from column 2, wiping whatever the last help or
  // prompt left.
  for (int row = HELP_TOP_ROW; row <= HELP_BOTTOM_ROW; ++row) {
    screen.moveCursor(row, HELP_LEFT_COLUMN);
    screen.writeText(blanks);
  }
}

void centreHelpLine(platform::TextScreen& screen, int row, std::string_view text) {
  const int length = static_cast<int>(text.size());
  // A 44-character line starts at column (60 - 44) / 2 = 8. A line of 60 characters or more gives
  // 0 or less, which max holds to column 1.
  screen.moveCursor(row, std::max(1, (HELP_CENTRING_WIDTH - length) / 2));
  screen.writeText(text);
}

// Three- and four-line helps start at row 18, shorter ones at 19, so every case ends by row 21.
// Trailing blanks inside some lines count in the length and shift their centring left.
HelpLines horseFieldHelp(int field) {
  switch (field) {
    case 1:
      return {19, {"Type a space, followed by the horse's name."}};
    case 2:
    case 3:
      return {18,
              {"Enter the number opposite the appropriate distance",
               "1> 4-1/2 FUR  4> 6 FUR      7> 1 mi      10> 1-1/8 mi",
               "2> 5 FUR      5> 6-1/2 FUR  8> 1 mi 70   11> 1-1/4 mi",
               "3> 5-1/2 FUR  6> 7 FUR      9> 1-1/16 m  12> 1-1/2 mi"}};
    case 4:
      return {19, {"Enter the horse's SPEED RATING here."}};
    case 5:
      return {19, {"Enter the track variant here."}};
    case 6:
      return {18,
              {"For Half-mile time, enter leader's time at",
               "1/2-mile point in horse's last race       ",
               "on a fast or sloppy track, i.e., 48:2     "}};
    case 7:
      return {
          18,
          {"For final time, enter winner's final    ", "time in this horse's last race          ",
           "on a fast or sloppy track, i.e., 1:48:2"}};
    case 8:
      return {19,
              {"Type M if horse is male or gelding.", "Type F if horse is a filly.",
               "Type N to disregard sex of horse."}};
    case 9:
      return {18,
              {"If horse won last race on a fast or sloppy",
               std::string("track, type ") + quotedYes + " in thie space. If the     ",
               std::string("horse did not win its last race type ") + quotedNo + "  "}};
    case 10:
      return {19,
              {"Enter the number of lengths behind the winner",
               "this horse finished in his last race.        "}};
    case 11:
      return {19, {"Enter weight horse carried in last race."}};
    case 12:
      return {19, {"Enter weight horse will carry in this race"}};
    case 13:
      return {19,
              {"If jockey LAST race has won more than 10% of",
               std::string("his races, type a ") + quotedYes + " in this blank.        "}};
    case 14:
      return {19,
              {"If jockey THIS race has won more than 10% of",
               std::string("his races, type a ") + quotedYes + " in this blank.        "}};
    case 15:
      return {19, {"Enter the horse's post position in THIS race"}};
    case 16:
      return {18,
              {"If the horse was the favorite in his last race on",
               std::string("a fast or sloppy track but did NOT win, type ") + quotedYes,
               "in this blank. To determine if a horse was a fav-",
               "orite, look for a " + quoted('*') + " next to his dollar odds.   "}};
    case 17:
      return {18,
              {"CLASS FACTORS", "If horse is moving UP in class, type " + quoted('U') + "  ",
               "If horse is moving DOWN in class, type " + quoted('D') + " ",
               "If horse is staying in SAME class, type " + quoted('S')}};
    case 18:
      return {19, {"Enter the date of the horse's last race.", "Use MM/DD/YY format."}};
    case 19:
      return {19,
              {"If this is the horse's first race at this track,",
               std::string("Type a ") + quotedYes + " in this blank."}};
    // No lines, so showing help for such a field only clears the area.
    default:
      return {};
  }
}

void showHorseFieldHelp(platform::TextScreen& screen, const platform::DisplaySettings& display,
                        int field) {
  clearHelpArea(screen, display);
  const HelpLines help = horseFieldHelp(field);
  int row = help.firstRow;
  for (const std::string& line : help.lines) {
    centreHelpLine(screen, row++, line);
  }
}

}  // namespace handicap
