/*
 * Tests the text helpers: reading a number out of loose text, sign-led number text, two kinds of
 * rounding and trimming trailing blanks.
 */
#include "common/text_rules.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextToNumber, ReadsWhatTheRuleAllows) {
  const struct {
    std::string text;
    double expected;
  } cases[] = {
      {"", 0},      {"   ", 0},         {" 12", 12},     {"5 7", 57},    {"-5", -5},
      {"- 5", -5},  {"+3", 3},          {"12.5", 12.5},  {"1.2.3", 1.2}, {"48:2", 48},
      {"abc", 0},   {"\t4\r\n", 4},     {"  /  /  ", 0}, {"0012", 12},   {".5", 0.5},
      {"12-3", 12}, {"870101", 870101},
  };
  // Traced from the cases: blanks are skipped even between digits ("5 7" reads 57), and reading
  // stops at a second point, a colon or a minus after digits. Text with no number reads 0.
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(common::textToNumber(c.text), c.expected) << "text: '" << c.text << "'";
  }
}

TEST(SignedNumberText, LeadsWithBlankOrMinus) {
  EXPECT_EQ(common::signedNumberText(3), " 3");
  EXPECT_EQ(common::signedNumberText(0), " 0");
  EXPECT_EQ(common::signedNumberText(-12), "-12");
}

TEST(Rounding, HalvesGoToTheEvenNeighbourAndIntRoundsDown) {
  const struct {
    double value;
    long even;
    long down;
  } cases[] = {{0.5, 0, 0},    {1.5, 2, 1}, {2.5, 2, 2}, {-0.5, 0, -1},
               {-1.5, -2, -2}, {2.4, 2, 2}, {2.6, 3, 2}, {-2.6, -3, -3}};
  // The two differ on negatives: -0.5 goes to 0 by half-even but to -1 by intDown, which floors
  // rather than truncating.
  for (const auto& c : cases) {
    EXPECT_EQ(common::roundHalfEven(c.value), c.even) << c.value;
    EXPECT_EQ(common::intDown(c.value), c.down) << c.value;
  }
}

TEST(TrimRight, DropsOnlyTrailingBlanks) {
  EXPECT_EQ(common::trimRight(" AQU  "), " AQU");
  EXPECT_EQ(common::trimRight("    "), "");
  EXPECT_EQ(common::trimRight(""), "");
}
