/*
 * Checks the key-name helpers against DOS scan codes: function keys alone and with Shift, Ctrl or
 * Alt, Alt with a letter, and Ctrl with a letter.
 */
#include "platform/key.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// The scan codes of the DOS key table, written out so that the names are checked
// against it rather than against themselves.
TEST(KeyNames, FunctionKeysPlainAndWithAModifier) {
  struct Case {
    const char* name;
    platform::Key key;
    int scan;
  };
  // F11 and F12 do not follow on from F10's 68; they, and each modifier's F11 and F12, take codes
  // from 133 to 140.
  const Case cases[] = {
      {"F1", platform::keys::F(1), 59},
      {"F10", platform::keys::F(10), 68},
      {"F11", platform::keys::F(11), 133},
      {"F12", platform::keys::F(12), 134},
      {"Shift+F1", platform::keys::SHIFT_F(1), 84},
      {"Shift+F10", platform::keys::SHIFT_F(10), 93},
      {"Shift+F11", platform::keys::SHIFT_F(11), 135},
      {"Shift+F12", platform::keys::SHIFT_F(12), 136},
      {"Ctrl+F1", platform::keys::CTRL_F(1), 94},
      {"Ctrl+F10", platform::keys::CTRL_F(10), 103},
      {"Ctrl+F11", platform::keys::CTRL_F(11), 137},
      {"Ctrl+F12", platform::keys::CTRL_F(12), 138},
      {"Alt+F1", platform::keys::ALT_F(1), 104},
      {"Alt+F10", platform::keys::ALT_F(10), 113},
      {"Alt+F11", platform::keys::ALT_F(11), 139},
      {"Alt+F12", platform::keys::ALT_F(12), 140},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.key.extended()) << c.name;
    EXPECT_EQ(int{c.key.scan}, c.scan) << c.name;
  }
}

TEST(KeyNames, AltLetterGivesTheLetterKeysScanCode) {
  // Indexed by letter - 'a'; the codes follow the keyboard layout, not the alphabet.
  constexpr std::array<int, 26> SCAN_OF_A_TO_Z = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                  36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                  31, 20, 22, 47, 17, 45, 21, 44};
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const int scan = SCAN_OF_A_TO_Z[static_cast<std::size_t>(letter - 'a')];
    EXPECT_EQ(platform::keys::ALT_LETTER(letter),
              platform::extendedKey(static_cast<std::uint8_t>(scan)))
        << letter;
    // letterScan is fed the upper-case letter, so 'a' - 'a' + 'A' turns 'a' into 'A'.
    EXPECT_EQ(int{platform::keys::letterScan(letter - 'a' + 'A')}, scan) << letter;
  }
  // '@', '[', '`' and '{' sit right beside the letter ranges, and 0x161 lies above one byte; each
  // must give 0.
  const int others[] = {'@', '[', '`', '{', '1', ' ', 0xE9, 0x161};
  for (const int other : others) {
    EXPECT_EQ(platform::keys::letterScan(other), 0) << other;
  }
}

TEST(KeyNames, CtrlLetterGivesItsControlCharacter) {
  // Either case gives the letter's place in the alphabet: 'c' gives 3.
  EXPECT_EQ(platform::keys::CTRL_LETTER('A'), platform::charKey('\x01'));
  EXPECT_EQ(platform::keys::CTRL_LETTER('c'), platform::charKey('\x03'));
  EXPECT_EQ(platform::keys::CTRL_LETTER('Z'), platform::charKey('\x1a'));
}

}  // namespace
