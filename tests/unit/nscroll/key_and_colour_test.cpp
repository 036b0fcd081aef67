/*
 * Checks windows::ReadKeyCode, which turns a headless key into one code, and windows::ListColours,
 * which derives a list's four attributes from its window colour, highlight and setting.
 */
#include <gtest/gtest.h>

#include "nscroll/list_colours.h"
#include "nscroll/read_key_code.h"
#include "platform/headless/headless_platform.h"

namespace {

// Letters come back upper case and extended keys as their negated scan code; e.g. UP is -72. A
// character with scan 0, such as 0xE1, is returned as it stands.
TEST(ReadKeyCode, OrdinaryKeysGiveTheirCodeAndExtendedKeysTheNegatedScanCode) {
  const struct {
    platform::Key key;
    int code;
  } cases[] = {
      {platform::charKey('a'), 'A'}, {platform::charKey('z'), 'Z'}, {platform::charKey('Q'), 'Q'},
      {platform::charKey('1'), '1'}, {platform::charKey('-'), '-'}, {platform::keys::ENTER_KEY, 13},
      {platform::keys::ESC_KEY, 27}, {platform::keys::TAB_KEY, 9},  {platform::keys::UP, -72},
      {platform::keys::PGDN, -81},   {platform::keys::F(10), -68},  {platform::Key{0xE1, 0}, 0xE1},
  };
  platform::HeadlessKeyboard keyboard;
  for (const auto& c : cases) {
    keyboard.scriptKey(c.key);
    EXPECT_EQ(windows::ReadKeyCode(keyboard), c.code)
        << int{c.key.character} << "/" << int{c.key.scan};
  }
}

// The four values are the normal colour, the bar (foreground and background swapped), and the
// hot-letter colours on ordinary lines and on the bar. With no highlight the hot letters match the
// first two. Otherwise the bar's hot letter keeps the highlight's foreground over the bar
// background (0x1E gives 0x7E). A bright highlight with the setting on instead takes the bar
// colour on ordinary lines and the normal colour on the bar.
TEST(ListColours, BarSwapsTheColoursAndHotLettersFollowTheHighlight) {
  const struct {
    int attribute;
    int highlight;
    int setting;
    windows::ListAttributes expected;
  } cases[] = {
      {0x1F, 0, 0, {0x1F, 0x71, 0x1F, 0x71}},
      {0x9F, 0, 0, {0x1F, 0x71, 0x1F, 0x71}},  // blink dropped
      {0x70, 0, 0, {0x70, 0x07, 0x70, 0x07}},
      {0x1F, 0x1E, 0, {0x1F, 0x71, 0x1E, 0x7E}},  // a colour of its own
      {0x1F, 0x9E, 1, {0x1F, 0x71, 0x71, 0x1F}},  // bright highlight with the setting on
      {0x1F, 0x14, 1, {0x1F, 0x71, 0x14, 0x74}},  // dark highlight: its own colour
  };
  for (const auto& c : cases) {
    EXPECT_EQ(windows::ListColours(c.attribute, c.highlight, c.setting), c.expected)
        << c.attribute << "/" << c.highlight << "/" << c.setting;
  }
}

}  // namespace
