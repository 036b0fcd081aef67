/*
 * Loads each stored screen by name through the driver, as the program does, and checks the art.
 * Monochrome and colour variants must carry the same text with different attributes, and mostly
 * the program's screen colours. Title, info, menu and form screens must hold their fixed text. The
 * two forms must leave every field, the message line and the horse form's help area blank in the
 * screen colours. RACE_FIELDS and HORSE_FIELDS give the cells each form test walks, and
 * expectBlank does the cell-by-cell checking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/text_screen.h"
#include "screen_driver/screen_driver.h"

// The screens as the program shows them: loaded by name through the driver and
// checked where the program writes over them.

namespace {

constexpr std::uint8_t COLOUR_SCREEN = 0x1F;      // bright white on blue
constexpr std::uint8_t MONOCHROME_SCREEN = 0x0F;  // bright white on black

// The two names of one screen, which must load the same text.
struct Pair {
  const char* monochrome;
  const char* colour;
};

void PrintTo(const Pair& pair, std::ostream* out) {
  *out << pair.monochrome << " and " << pair.colour;
}

constexpr std::array<Pair, 7> ALL_SCREENS = {{{"kvzmono", "kvzcolor"},
                                              {"qrd40m", "qrd40c"},
                                              {"hmen4mg", "hmen4cg"},
                                              {"aboutem", "aboutec"},
                                              {"aboutcm", "aboutcc"},
                                              {"H4DATEM", "H4DATEC"},
                                              {"SPDSXBW", "SPEEDSEX"}}};

// The 1-based column and row of the field's first cell, and how many cells it spans.
struct Field {
  int column;
  int row;
  int width;
};

// Column, row and width of the race form's fields, in field order.
const std::vector<Field> RACE_FIELDS = {{21, 9, 34}, {21, 11, 8}, {41, 11, 2}, {16, 13, 56}};

// The same for the horse form's 19 fields.
const std::vector<Field> HORSE_FIELDS = {
    {50, 2, 29}, {26, 4, 2},  {43, 4, 2},  {69, 4, 3},  {73, 4, 3},  {24, 6, 4},  {38, 6, 6},
    {69, 6, 1},  {27, 8, 1},  {71, 8, 2},  {31, 10, 3}, {49, 10, 3}, {55, 12, 1}, {74, 12, 1},
    {23, 14, 2}, {61, 14, 1}, {36, 16, 1}, {51, 16, 8}, {78, 16, 1}};

// Each call uses a new driver and screen, so nothing from an earlier screen remains; the load
// command is sent before the show command.
platform::TextScreen shown(std::string_view name) {
  screen_driver::ScreenDriver driver;
  platform::TextScreen screen;
  screen_driver::sendDriverCommand(driver, screen, "~x:l=vq7s/~x:s=" + std::string(name) + "/");
  return screen;
}

// Rows are joined with newlines, so a searched phrase cannot match across the end of one row and
// the start of the next.
std::string wholeText(const platform::TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
    text += screen.rowText(row) + "\n";
  }
  return text;
}

// Only the character counts here; expectBlank checks the attribute separately.
bool isBlank(const platform::Cell& cell) {
  return cell.character == ' ';
}

std::uint8_t screenColours(bool colour) {
  return colour ? COLOUR_SCREEN : MONOCHROME_SCREEN;
}

// Blank cells in the program's colours over a rectangle; the first offender is named.
void expectBlank(const platform::TextScreen& screen, bool colour, int top, int left, int bottom,
                 int right) {
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      const platform::Cell& cell = screen.cell(row, column);
      // ASSERT ends this helper at the first bad cell instead of reporting every cell of the
      // rectangle.
      ASSERT_TRUE(isBlank(cell) && cell.attribute == screenColours(colour))
          << "row " << row << ", column " << column << ": character " << int{cell.character}
          << ", attribute " << int{cell.attribute};
    }
  }
}

class EveryScreen : public testing::TestWithParam<Pair> {};

TEST_P(EveryScreen, BothVariantsLoadByNameAndDifferInColoursOnly) {
  const platform::TextScreen blank;
  const platform::TextScreen monochrome = shown(GetParam().monochrome);
  const platform::TextScreen colour = shown(GetParam().colour);
  // If the screen were never drawn, the checks that follow could pass with nothing on the screen.
  ASSERT_NE(wholeText(monochrome), wholeText(blank)) << "not shown: " << GetParam().monochrome;
  EXPECT_EQ(wholeText(colour), wholeText(monochrome));
  // The text matches, so the attributes must differ somewhere.
  EXPECT_FALSE(std::ranges::equal(colour.readBlock(1, 1, 25, 80).cells,
                                  monochrome.readBlock(1, 1, 25, 80).cells));
}

TEST_P(EveryScreen, CarriesTheProgramsColours) {
  // Mostly the screen colours, and the monochrome one only black, grey and white.
  for (const bool colour : {false, true}) {
    const platform::TextScreen screen = shown(colour ? GetParam().colour : GetParam().monochrome);
    std::map<std::uint8_t, int> uses;
    for (const platform::Cell& cell : screen.readBlock(1, 1, 25, 80).cells) {
      ++uses[cell.attribute];
      if (!colour) {
        // The low nibble is the foreground and the high nibble the background: 0x70 is black on
        // light grey.
        const int foreground = cell.attribute & 0x0F;
        const int background = cell.attribute >> 4;
        EXPECT_TRUE(foreground == 0 || foreground == 7 || foreground == 15) << int{cell.attribute};
        EXPECT_TRUE(background == 0 || background == 7) << int{cell.attribute};
      }
    }
    // The map is keyed by attribute, so this finds the attribute used on the most cells; a tie
    // goes to the lowest attribute.
    const auto most = std::ranges::max_element(
        uses, [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(most->first, screenColours(colour));
  }
}

INSTANTIATE_TEST_SUITE_P(Library, EveryScreen, testing::ValuesIn(ALL_SCREENS));

class TitleScreen : public testing::TestWithParam<const char*> {};

TEST_P(TitleScreen, NamesTheProgramAndItsMaker) {
  const std::string text = wholeText(shown(GetParam()));
  EXPECT_NE(text.find("The Plusform Handicapper"), std::string::npos);
  EXPECT_NE(text.find("Corvane Software"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Library, TitleScreen,
                         testing::Values("kvzmono", "kvzcolor", "qrd40m", "qrd40c"));

TEST(InfoScreens, NameTheirProductAndWaitForAKey) {
  for (const char* name : {"aboutem", "aboutec"}) {
    const std::string text = wholeText(shown(name));
    EXPECT_NE(text.find("The Plusform Handicapper"), std::string::npos) << name;
    // Each short heading must be followed by a space in the text.
    for (const char* column : {"LAY", "CL", "SH", "BF", "DIS"}) {
      EXPECT_NE(text.find(std::string(column) + " "), std::string::npos) << name << column;
    }
    EXPECT_NE(text.find("Strike any key"), std::string::npos) << name;
  }
  for (const char* name : {"aboutcm", "aboutcc"}) {
    const std::string text = wholeText(shown(name));
    EXPECT_NE(text.find("The TAILOR Handicapper"), std::string::npos) << name;
    EXPECT_NE(text.find("\"Registration Form\""), std::string::npos) << name;
    EXPECT_NE(text.find("Strike any key"), std::string::npos) << name;
  }
}

TEST(MenuBackdrop, LeavesRows7To18BlankInTheScreenColours) {
  for (const bool colour : {false, true}) {
    SCOPED_TRACE(colour ? "colour" : "monochrome");
    const platform::TextScreen screen = shown(colour ? "hmen4cg" : "hmen4mg");
    // Rows 7 to 18 across all 80 columns must hold spaces in the screen colours.
    expectBlank(screen, colour, 7, 1, 18, 80);
    EXPECT_NE(wholeText(screen).find("P L U S F O R M"), std::string::npos);
  }
}

struct FormCase {
  const char* name;
  bool colour;
  // Points to RACE_FIELDS or HORSE_FIELDS, which outlive every test.
  const std::vector<Field>* fields;
};

void PrintTo(const FormCase& c, std::ostream* out) {
  *out << c.name;
}

class FormBackground : public testing::TestWithParam<FormCase> {};

TEST_P(FormBackground, EveryFieldHasACaptionEndingBeforeItsFirstCell) {
  const platform::TextScreen screen = shown(GetParam().name);
  for (std::size_t n = 0; n < GetParam().fields->size(); ++n) {
    const Field field = (*GetParam().fields)[n];
    const platform::Cell& before = screen.cell(field.row, field.column - 1);
    const platform::Cell& twoBefore = screen.cell(field.row, field.column - 2);
    // A caption may end one or two cells before the field: for a field at column 21, column 20 or
    // 19 must be non-blank.
    EXPECT_TRUE(!isBlank(before) || (field.column > 2 && !isBlank(twoBefore)))
        << "field " << n + 1 << " has no caption";
  }
}

TEST_P(FormBackground, CellsUnderTheFieldsAreBlank) {
  const platform::TextScreen screen = shown(GetParam().name);
  for (std::size_t n = 0; n < GetParam().fields->size(); ++n) {
    const Field field = (*GetParam().fields)[n];
    SCOPED_TRACE("field " + std::to_string(n + 1));
    // The race form's first field, {21, 9, 34}, covers columns 21 to 54 of row 9.
    expectBlank(screen, GetParam().colour, field.row, field.column, field.row,
                field.column + field.width - 1);
  }
}

TEST_P(FormBackground, MessageLineIsBlank) {
  expectBlank(shown(GetParam().name), GetParam().colour, 25, 1, 25, 80);
}

INSTANTIATE_TEST_SUITE_P(Forms, FormBackground,
                         testing::Values(FormCase{"H4DATEM", false, &RACE_FIELDS},
                                         FormCase{"H4DATEC", true, &RACE_FIELDS},
                                         FormCase{"SPDSXBW", false, &HORSE_FIELDS},
                                         FormCase{"SPEEDSEX", true, &HORSE_FIELDS}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HorseForm, HelpAreaIsBlankInsideAFrame) {
  for (const bool colour : {false, true}) {
    SCOPED_TRACE(colour ? "colour" : "monochrome");
    const platform::TextScreen screen = shown(colour ? "SPEEDSEX" : "SPDSXBW");
    // The inside spans rows 18 to 21 and columns 2 to 60; the frame lies on rows 17 and 22 and
    // columns 1 and 61.
    expectBlank(screen, colour, 18, 2, 21, 60);
    // Only the two corners of the top edge are checked, while the bottom edge must be non-blank
    // across all 61 columns.
    for (const int column : {1, 61}) {
      EXPECT_FALSE(isBlank(screen.cell(17, column))) << "top corner, column " << column;
    }
    for (int column = 1; column <= 61; ++column) {
      EXPECT_FALSE(isBlank(screen.cell(22, column))) << "bottom edge, column " << column;
    }
    for (int row = 18; row <= 21; ++row) {
      EXPECT_FALSE(isBlank(screen.cell(row, 1))) << "left edge, row " << row;
      EXPECT_FALSE(isBlank(screen.cell(row, 61))) << "right edge, row " << row;
    }
  }
}

TEST(FormLegends, NameTheKeysThatMoveAndFinish) {
  for (const char* name : {"H4DATEM", "H4DATEC", "SPDSXBW", "SPEEDSEX"}) {
    const std::string text = wholeText(shown(name));
    // The arrows are searched for as UTF-8 strings in the rows' text.
    for (const char* key : {"↑", "↓", "←", "→", "Enter", "Esc"}) {
      EXPECT_NE(text.find(key), std::string::npos) << name << ": " << key;
    }
  }
  // Only the colour race form is checked for the date-format hint.
  EXPECT_NE(wholeText(shown("H4DATEC")).find("MM/DD/YY"), std::string::npos);
}

}  // namespace
