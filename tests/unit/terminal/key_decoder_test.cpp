/*
 * Feeds input units to the key decoder one at a time and compares the keys it returns with
 * DOS-style Key values. Units are either curses key codes or raw bytes; the decoder assembles the
 * bytes into Esc prefixes, CSI and SS3 sequences and UTF-8 characters, and KeyDecoderState carries
 * a part-read sequence from one feedKeyInput call to the next. endKeyInput marks the escape delay
 * running out and turns whatever is still open into keys or drops it. keyInputOpen tells whether
 * anything is pending, and keyInputAwaitsMore whether that pending input is worth waiting for.
 */
#include "platform/terminal/key_decoder.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One table row: a label for failure messages, the units fed in order, and the keys expected out,
// in order.
struct KeyCase {
  const char* name;
  std::vector<int> units;
  std::vector<Key> keys;
};

// Goes through unsigned char so bytes above 0x7F reach the decoder as 128 to 255 rather than as
// negative values where char is signed.
std::vector<int> bytes(std::string_view text) {
  std::vector<int> units;
  for (const char c : text) {
    units.push_back(static_cast<unsigned char>(c));
  }
  return units;
}

// Feeds the units, then lets the escape delay pass.
std::vector<Key> decode(const std::vector<int>& units) {
  KeyDecoderState state;
  std::vector<Key> keys;
  for (const int unit : units) {
    for (const Key key : feedKeyInput(state, unit)) {
      keys.push_back(key);
    }
  }
  for (const Key key : endKeyInput(state)) {
    keys.push_back(key);
  }
  // Once the delay has passed, no case may leave anything pending.
  EXPECT_FALSE(keyInputOpen(state));
  return keys;
}

// Prints each key as (character,scan), so a difference in either field, in the number of keys or
// in their order shows in the failure message.
std::string describe(const std::vector<Key>& keys) {
  std::string text;
  for (const Key key : keys) {
    text += "(" + std::to_string(key.character) + "," + std::to_string(key.scan) + ")";
  }
  return text;
}

void expectCases(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    EXPECT_EQ(describe(decode(c.units)), describe(c.keys)) << c.name;
  }
}

// Besides the plain keys, curses numbers shifted function keys from F13, control ones from F25 and
// alt ones from F49, so F13 is Shift+F1 and F58 is Alt+F10. Shifted arrows lose their modifier,
// keypad codes become navigation keys, and mouse and resize events give no key.
TEST(KeyDecoder, CursesKeyCodesBecomeDosKeys) {
  expectCases({
      {"Up", {KEY_UP}, {keys::UP}},
      {"Down", {KEY_DOWN}, {keys::DOWN}},
      {"Left", {KEY_LEFT}, {keys::LEFT}},
      {"Right", {KEY_RIGHT}, {keys::RIGHT}},
      {"Home", {KEY_HOME}, {keys::HOME}},
      {"End", {KEY_END}, {keys::END}},
      {"PgUp", {KEY_PPAGE}, {keys::PGUP}},
      {"PgDn", {KEY_NPAGE}, {keys::PGDN}},
      {"Ins", {KEY_IC}, {keys::INS}},
      {"Del", {KEY_DC}, {keys::DEL}},
      {"Shift+Tab", {KEY_BTAB}, {keys::SHIFT_TAB}},
      {"keypad Enter", {KEY_ENTER}, {keys::ENTER_KEY}},
      {"Backspace", {KEY_BACKSPACE}, {keys::BACKSPACE_KEY}},
      {"F1", {KEY_F(1)}, {keys::F(1)}},
      {"F10", {KEY_F(10)}, {keys::F(10)}},
      {"F11", {KEY_F(11)}, {keys::F(11)}},
      {"F12", {KEY_F(12)}, {keys::F(12)}},
      {"Shift+F1", {KEY_F(13)}, {keys::SHIFT_F(1)}},
      {"Shift+F10", {KEY_F(22)}, {keys::SHIFT_F(10)}},
      {"Ctrl+F1", {KEY_F(25)}, {keys::CTRL_F(1)}},
      {"Ctrl+F10", {KEY_F(34)}, {keys::CTRL_F(10)}},
      {"Alt+F1", {KEY_F(49)}, {keys::ALT_F(1)}},
      {"Alt+F10", {KEY_F(58)}, {keys::ALT_F(10)}},
      {"Shift+Left", {KEY_SLEFT}, {keys::LEFT}},
      {"keypad 7", {KEY_A1}, {keys::HOME}},
      {"mouse: no key", {KEY_MOUSE}, {}},
      {"resize: no key", {KEY_RESIZE}, {}},
  });
}

// CR and LF both become Enter, BS and DEL both Backspace, and codes 1 to 26 Ctrl+A to Ctrl+Z; code
// 0 gives no key.
TEST(KeyDecoder, BytesBecomeCharactersWithEnterAndBackspaceMadeOne) {
  expectCases({
      {"letter", bytes("a"), {charKey('a')}},
      {"digits", bytes("42"), {charKey('4'), charKey('2')}},
      {"CR", {13}, {keys::ENTER_KEY}},
      {"LF", {10}, {keys::ENTER_KEY}},
      {"BS", {8}, {keys::BACKSPACE_KEY}},
      {"DEL", {127}, {keys::BACKSPACE_KEY}},
      {"Tab", {9}, {keys::TAB_KEY}},
      {"Ctrl+A", {1}, {keys::CTRL_LETTER('A')}},
      {"Ctrl+C", {3}, {keys::CTRL_LETTER('C')}},
      {"Ctrl+Z", {26}, {keys::CTRL_LETTER('Z')}},
      {"Ctrl+Space: no key", {0}, {}},
  });
}

// A lone Esc comes out only when endKeyInput runs. After Esc a letter makes an Alt key, while a
// digit, Enter, another Esc or a curses arrow ends the Esc and is decoded on its own; Tab instead
// makes Shift+Tab and a function key its Alt form. Esc O stays open as a possible SS3 prefix until
// the delay turns it into Alt+O.
TEST(KeyDecoder, EscapeAloneAndAsAPrefix) {
  expectCases({
      {"Esc alone after the delay", {27}, {keys::ESC_KEY}},
      {"Alt+x", bytes("\x1bx"), {keys::ALT_LETTER('x')}},
      {"Alt+Q", bytes("\x1bQ"), {keys::ALT_LETTER('Q')}},
      {"Alt+M", bytes("\x1bm"), {keys::ALT_LETTER('M')}},
      {"Alt+O after the delay", bytes("\x1bO"), {keys::ALT_LETTER('O')}},
      {"Esc then a digit",
       bytes("\x1b"
             "5"),
       {keys::ESC_KEY, charKey('5')}},
      {"Esc twice", bytes("\x1b\x1b"), {keys::ESC_KEY, keys::ESC_KEY}},
      {"Esc then Up", {27, KEY_UP}, {keys::ESC_KEY, keys::UP}},
      {"Alt+F3 as an Esc prefix", {27, KEY_F(3)}, {keys::ALT_F(3)}},
      {"Linux console Shift+Tab", bytes("\x1b\t"), {keys::SHIFT_TAB}},
      {"Esc then Enter", bytes("\x1b\r"), {keys::ESC_KEY, keys::ENTER_KEY}},
  });
}

// Sequences curses did not turn into key codes itself arrive byte by byte.
TEST(KeyDecoder, EscapeSequencesOfTheCommonTerminals) {
  // A ;2, ;5 or ;3 parameter selects the Shift, Ctrl or Alt form of a function key but is dropped
  // from an arrow. CSI M gives nothing, while SS3 M is keypad Enter. Unknown numbers, unknown
  // final bytes and the paste start marker are swallowed, and decoding carries on with what
  // follows, as the last two cases show.
  expectCases({
      {"CSI Up", bytes("\x1b[A"), {keys::UP}},
      {"SS3 Down", bytes("\x1bOB"), {keys::DOWN}},
      {"CSI Right", bytes("\x1b[C"), {keys::RIGHT}},
      {"SS3 Left", bytes("\x1bOD"), {keys::LEFT}},
      {"CSI Home", bytes("\x1b[H"), {keys::HOME}},
      {"SS3 End", bytes("\x1bOF"), {keys::END}},
      {"VT220 Home", bytes("\x1b[1~"), {keys::HOME}},
      {"Ins", bytes("\x1b[2~"), {keys::INS}},
      {"Del", bytes("\x1b[3~"), {keys::DEL}},
      {"VT220 End", bytes("\x1b[4~"), {keys::END}},
      {"PgUp", bytes("\x1b[5~"), {keys::PGUP}},
      {"PgDn", bytes("\x1b[6~"), {keys::PGDN}},
      {"rxvt Home", bytes("\x1b[7~"), {keys::HOME}},
      {"SS3 F1", bytes("\x1bOP"), {keys::F(1)}},
      {"SS3 F4", bytes("\x1bOS"), {keys::F(4)}},
      {"rxvt F1", bytes("\x1b[11~"), {keys::F(1)}},
      {"F5", bytes("\x1b[15~"), {keys::F(5)}},
      {"F6", bytes("\x1b[17~"), {keys::F(6)}},
      {"F10", bytes("\x1b[21~"), {keys::F(10)}},
      {"F11", bytes("\x1b[23~"), {keys::F(11)}},
      {"F12", bytes("\x1b[24~"), {keys::F(12)}},
      {"Linux F1", bytes("\x1b[[A"), {keys::F(1)}},
      {"Linux F5", bytes("\x1b[[E"), {keys::F(5)}},
      {"Shift+Tab", bytes("\x1b[Z"), {keys::SHIFT_TAB}},
      {"keypad Enter in application mode", bytes("\x1bOM"), {keys::ENTER_KEY}},
      {"CSI M is no Enter", bytes("\x1b[M"), {}},
      {"Shift+F1", bytes("\x1b[1;2P"), {keys::SHIFT_F(1)}},
      {"Ctrl+F4", bytes("\x1b[1;5S"), {keys::CTRL_F(4)}},
      {"Alt+F2", bytes("\x1b[1;3Q"), {keys::ALT_F(2)}},
      {"Shift+F5", bytes("\x1b[15;2~"), {keys::SHIFT_F(5)}},
      {"Ctrl+F10", bytes("\x1b[21;5~"), {keys::CTRL_F(10)}},
      {"Alt+F10", bytes("\x1b[21;3~"), {keys::ALT_F(10)}},
      {"Shift+F12", bytes("\x1b[24;2~"), {keys::SHIFT_F(12)}},
      {"Ctrl+Up: the plain key", bytes("\x1b[1;5A"), {keys::UP}},
      {"unknown number", bytes("\x1b[99~"), {}},
      {"unknown final", bytes("\x1b[5y"), {}},
      {"paste start", bytes("\x1b[200~"), {}},
      {"two in one read", bytes("\x1b[A\x1b[B"), {keys::UP, keys::DOWN}},
      {"sequence then text", bytes("\x1bOPab"), {keys::F(1), charKey('a'), charKey('b')}},
  });
}

// A byte that cannot continue a sequence abandons it and is decoded as itself, so the CR still
// gives Enter. A sequence open when the delay passes gives nothing, and one with forty parameter
// digits gives no key while the x after it still arrives.
TEST(KeyDecoder, BrokenSequencesAreDroppedAndWhatFollowsCounts) {
  expectCases({
      {"cut short by a letter's byte", bytes("\x1b[1;\r"), {keys::ENTER_KEY}},
      {"cut short by the delay", bytes("\x1b[1;5"), {}},
      {"CSI with nothing after it", bytes("\x1b["), {}},
      {"overlong parameters", bytes("\x1b[" + std::string(40, '1') + "~x"), {charKey('x')}},
  });
}

// A complete UTF-8 character becomes its code page 437 value with scan 0. Characters outside that
// code page, ones whose value falls in the control range, overlong forms and stray continuation
// bytes are dropped; an ASCII byte inside a character drops the character but is kept itself.
TEST(KeyDecoder, Utf8TextBecomesCodePage437OrIsDropped) {
  expectCases({
      {"e acute", bytes("\xc3\xa9"), {Key{0x82, 0}}},
      {"u umlaut", bytes("\xc3\xbc"), {Key{0x81, 0}}},
      {"pound", bytes("\xc2\xa3"), {Key{0x9C, 0}}},
      {"three bytes: box corner", bytes("\xe2\x95\x94"), {Key{0xC9, 0}}},
      {"euro: not in code page 437", bytes("\xe2\x82\xac"), {}},
      {"emoji: not in code page 437", bytes("\xf0\x9f\x98\x80"), {}},
      {"smiley maps into the control range: dropped", bytes("\xe2\x98\xba"), {}},
      {"overlong encoding", bytes("\xc1\xa9"), {}},
      {"lone continuation byte", {0xA9}, {}},
      {"cut short by ASCII",
       bytes("\xc3"
             "a"),
       {charKey('a')}},
      {"cut short by the delay", {0xE2, 0x95}, {}},
      {"text around it", bytes("a\xc3\xa9z"), {charKey('a'), Key{0x82, 0}, charKey('z')}},
  });
}

// Esc and then Esc [ keep the decoder open, A closes it with Up, and a UTF-8 lead byte opens it
// again.
TEST(KeyDecoder, OpenWhileASequenceWaitsForMore) {
  KeyDecoderState state;
  EXPECT_TRUE(feedKeyInput(state, 27).empty());
  EXPECT_TRUE(keyInputOpen(state));
  EXPECT_TRUE(feedKeyInput(state, '[').empty());
  EXPECT_TRUE(keyInputOpen(state));
  EXPECT_EQ(describe(feedKeyInput(state, 'A')), describe({keys::UP}));
  EXPECT_FALSE(keyInputOpen(state));
  EXPECT_TRUE(feedKeyInput(state, 0xC3).empty());
  EXPECT_TRUE(keyInputOpen(state));
}

// Curses has waited the escape delay before it hands over an Esc; only a
// character's missing bytes are worth a wait of our own.
TEST(KeyDecoder, OnlyAnUnfinishedCharacterAwaitsMore) {
  struct AwaitCase {
    const char* name;
    std::vector<int> units;
    bool awaits;
  };
  // Esc and part-read CSI sequences are open but do not await; only a UTF-8 lead byte, alone or
  // with one of its two continuation bytes, does.
  const AwaitCase cases[] = {
      {"nothing open", {}, false},         {"Esc", {27}, false},
      {"Esc [", bytes("\x1b["), false},    {"Esc [ 1 ;", bytes("\x1b[1;"), false},
      {"first byte of two", {0xC3}, true}, {"two bytes of three", {0xE2, 0x95}, true},
  };
  for (const AwaitCase& c : cases) {
    KeyDecoderState state;
    for (const int unit : c.units) {
      feedKeyInput(state, unit);
    }
    EXPECT_EQ(keyInputAwaitsMore(state), c.awaits) << c.name;
  }
}

}  // namespace
