/*
 * Exercises the key decoder, which takes input one unit at a time through `feedKeyInput` and keeps
 * partial sequences in a `KeyDecoderState`. `endKeyInput` flushes whatever is pending as though
 * the escape delay had expired, and `keyInputOpen` reports whether a sequence is still waiting.
 * `decode` runs a whole case through a fresh state and then flushes it. `describe` turns keys into
 * text so mismatches print readably. The cases cover control bytes, Escape as a key and as a
 * prefix, CSI and SS3 sequences, broken sequences and UTF-8 text mapped into code page 437.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Units are ints so bytes above 127 are given as 0-255 values, as a read returns them; `name`
// labels the failure.
struct KeyCase {
  const char* name;
  std::vector<int> units;
  std::vector<platform::Key> keys;
};

// The cast through unsigned char makes a byte such as `\xc3` arrive as 195 rather than a negative
// number.
std::vector<int> bytes(std::string_view text) {
  std::vector<int> units;
  for (const char c : text) {
    units.push_back(static_cast<unsigned char>(c));
  }
  return units;
}

// Feeds the units, then lets the escape delay pass.
std::vector<platform::Key> decode(const std::vector<int>& units) {
  // A fresh state per case keeps a sequence left open by one case out of the next.
  platform::KeyDecoderState state;
  std::vector<platform::Key> keys;
  for (const int unit : units) {
    for (const platform::Key key : platform::feedKeyInput(state, unit)) {
      keys.push_back(key);
    }
  }
  // Without this flush a lone Escape, or an SS3 prefix with nothing after it, would never yield a
  // key.
  for (const platform::Key key : platform::endKeyInput(state)) {
    keys.push_back(key);
  }
  // After the flush nothing may stay pending, whatever the case fed.
  EXPECT_FALSE(platform::keyInputOpen(state));
  return keys;
}

// Only the character and scan fields are compared, each key printed as `(character,scan)`.
std::string describe(const std::vector<platform::Key>& keys) {
  std::string text;
  for (const platform::Key key : keys) {
    text += "(" + std::to_string(key.character) + "," + std::to_string(key.scan) + ")";
  }
  return text;
}

void expectCases(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    EXPECT_EQ(describe(decode(c.units)), describe(c.keys)) << c.name;
  }
}

// CR and LF both give Enter, and BS and DEL both give Backspace; byte 0 yields no key at all.
TEST(KeyDecoder, BytesBecomeCharactersWithEnterAndBackspaceMadeOne) {
  expectCases({
      {"letter", bytes("a"), {platform::charKey('a')}},
      {"digits", bytes("42"), {platform::charKey('4'), platform::charKey('2')}},
      {"CR", {13}, {platform::keys::ENTER_KEY}},
      {"LF", {10}, {platform::keys::ENTER_KEY}},
      {"BS", {8}, {platform::keys::BACKSPACE_KEY}},
      {"DEL", {127}, {platform::keys::BACKSPACE_KEY}},
      {"Tab", {9}, {platform::keys::TAB_KEY}},
      {"Ctrl+A", {1}, {platform::keys::CTRL_LETTER('A')}},
      {"Ctrl+C", {3}, {platform::keys::CTRL_LETTER('C')}},
      {"Ctrl+Z", {26}, {platform::keys::CTRL_LETTER('Z')}},
      {"Ctrl+Space: no key", {0}, {}},
  });
}

// Escape followed by a letter is Alt plus that letter, and Escape followed by Tab is Shift+Tab.
// Escape followed by a digit, another Escape or Enter gives Escape and then that key on its own.
// `ESC O` opens an SS3 sequence, so it becomes Alt+O only once the delay closes it.
TEST(KeyDecoder, EscapeAloneAndAsAPrefix) {
  expectCases({
      {"Esc alone after the delay", {27}, {platform::keys::ESC_KEY}},
      {"Alt+x", bytes("\x1bx"), {platform::keys::ALT_LETTER('x')}},
      {"Alt+Q", bytes("\x1bQ"), {platform::keys::ALT_LETTER('Q')}},
      {"Alt+M", bytes("\x1bm"), {platform::keys::ALT_LETTER('M')}},
      {"Alt+O after the delay", bytes("\x1bO"), {platform::keys::ALT_LETTER('O')}},
      {"Esc then a digit",
       bytes("\x1b"
             "5"),
       {platform::keys::ESC_KEY, platform::charKey('5')}},
      {"Esc twice", bytes("\x1b\x1b"), {platform::keys::ESC_KEY, platform::keys::ESC_KEY}},
      {"Esc then Up", bytes("\x1b\x1b[A"), {platform::keys::ESC_KEY, platform::keys::UP}},
      {"Linux console Shift+Tab", bytes("\x1b\t"), {platform::keys::SHIFT_TAB}},
      {"Esc then Enter", bytes("\x1b\r"), {platform::keys::ESC_KEY, platform::keys::ENTER_KEY}},
  });
}

// The `;2`, `;3` and `;5` parameters give the Shift, Alt and Ctrl function keys, but on an arrow
// the modifier is dropped and the plain key results. Unknown numbers, unknown finals and the paste
// marker give no key, yet are consumed whole, so nothing after them is misread. Only the SS3 form
// of final `M` means keypad Enter.
TEST(KeyDecoder, EscapeSequencesOfTheCommonTerminals) {
  expectCases({
      {"CSI Up", bytes("\x1b[A"), {platform::keys::UP}},
      {"SS3 Down", bytes("\x1bOB"), {platform::keys::DOWN}},
      {"CSI Right", bytes("\x1b[C"), {platform::keys::RIGHT}},
      {"SS3 Left", bytes("\x1bOD"), {platform::keys::LEFT}},
      {"CSI Home", bytes("\x1b[H"), {platform::keys::HOME}},
      {"SS3 End", bytes("\x1bOF"), {platform::keys::END}},
      {"VT220 Home", bytes("\x1b[1~"), {platform::keys::HOME}},
      {"Ins", bytes("\x1b[2~"), {platform::keys::INS}},
      {"Del", bytes("\x1b[3~"), {platform::keys::DEL}},
      {"VT220 End", bytes("\x1b[4~"), {platform::keys::END}},
      {"PgUp", bytes("\x1b[5~"), {platform::keys::PGUP}},
      {"PgDn", bytes("\x1b[6~"), {platform::keys::PGDN}},
      {"rxvt Home", bytes("\x1b[7~"), {platform::keys::HOME}},
      {"SS3 F1", bytes("\x1bOP"), {platform::keys::F(1)}},
      {"SS3 F4", bytes("\x1bOS"), {platform::keys::F(4)}},
      {"rxvt F1", bytes("\x1b[11~"), {platform::keys::F(1)}},
      {"F5", bytes("\x1b[15~"), {platform::keys::F(5)}},
      {"F6", bytes("\x1b[17~"), {platform::keys::F(6)}},
      {"F10", bytes("\x1b[21~"), {platform::keys::F(10)}},
      {"F11", bytes("\x1b[23~"), {platform::keys::F(11)}},
      {"F12", bytes("\x1b[24~"), {platform::keys::F(12)}},
      {"Linux F1", bytes("\x1b[[A"), {platform::keys::F(1)}},
      {"Linux F5", bytes("\x1b[[E"), {platform::keys::F(5)}},
      {"Shift+Tab", bytes("\x1b[Z"), {platform::keys::SHIFT_TAB}},
      {"keypad Enter in application mode", bytes("\x1bOM"), {platform::keys::ENTER_KEY}},
      {"CSI M is no Enter", bytes("\x1b[M"), {}},
      {"Shift+F1", bytes("\x1b[1;2P"), {platform::keys::SHIFT_F(1)}},
      {"Ctrl+F4", bytes("\x1b[1;5S"), {platform::keys::CTRL_F(4)}},
      {"Alt+F2", bytes("\x1b[1;3Q"), {platform::keys::ALT_F(2)}},
      {"Shift+F5", bytes("\x1b[15;2~"), {platform::keys::SHIFT_F(5)}},
      {"Ctrl+F10", bytes("\x1b[21;5~"), {platform::keys::CTRL_F(10)}},
      {"Alt+F10", bytes("\x1b[21;3~"), {platform::keys::ALT_F(10)}},
      {"Shift+F12", bytes("\x1b[24;2~"), {platform::keys::SHIFT_F(12)}},
      {"Ctrl+Up: the plain key", bytes("\x1b[1;5A"), {platform::keys::UP}},
      {"unknown number", bytes("\x1b[99~"), {}},
      {"unknown final", bytes("\x1b[5y"), {}},
      {"paste start", bytes("\x1b[200~"), {}},
      {"two in one read", bytes("\x1b[A\x1b[B"), {platform::keys::UP, platform::keys::DOWN}},
      {"sequence then text",
       bytes("\x1bOPab"),
       {platform::keys::F(1), platform::charKey('a'), platform::charKey('b')}},
  });
}

// A byte that cannot continue a sequence ends it: the partial sequence is dropped and the byte is
// decoded on its own, so the CR still gives Enter. With 40 parameter digits the sequence yields no
// key, while the `x` after it still does.
TEST(KeyDecoder, BrokenSequencesAreDroppedAndWhatFollowsCounts) {
  expectCases({
      {"cut short by a letter's byte", bytes("\x1b[1;\r"), {platform::keys::ENTER_KEY}},
      {"cut short by the delay", bytes("\x1b[1;5"), {}},
      {"CSI with nothing after it", bytes("\x1b["), {}},
      {"overlong parameters",
       bytes("\x1b[" + std::string(40, '1') + "~x"),
       {platform::charKey('x')}},
  });
}

// Decoded characters are returned as code page 437 bytes with scan 0. Characters outside that
// page, ones mapping below the printable range, overlong encodings and stray continuation bytes
// give nothing. A multibyte character cut short by ASCII is dropped and the ASCII byte kept.
TEST(KeyDecoder, Utf8TextBecomesCodePage437OrIsDropped) {
  expectCases({
      {"e acute", bytes("\xc3\xa9"), {platform::Key{0x82, 0}}},
      {"u umlaut", bytes("\xc3\xbc"), {platform::Key{0x81, 0}}},
      {"pound", bytes("\xc2\xa3"), {platform::Key{0x9C, 0}}},
      {"three bytes: box corner", bytes("\xe2\x95\x94"), {platform::Key{0xC9, 0}}},
      {"euro: not in code page 437", bytes("\xe2\x82\xac"), {}},
      {"emoji: not in code page 437", bytes("\xf0\x9f\x98\x80"), {}},
      {"smiley maps into the control range: dropped", bytes("\xe2\x98\xba"), {}},
      {"overlong encoding", bytes("\xc1\xa9"), {}},
      {"lone continuation byte", {0xA9}, {}},
      {"cut short by ASCII",
       bytes("\xc3"
             "a"),
       {platform::charKey('a')}},
      {"cut short by the delay", {0xE2, 0x95}, {}},
      {"text around it",
       bytes("a\xc3\xa9z"),
       {platform::charKey('a'), platform::Key{0x82, 0}, platform::charKey('z')}},
  });
}

// The state stays open after Escape and after `ESC [`, closes when the final byte completes a key
// and opens again on a UTF-8 lead byte. This is how a caller can tell that input is still being
// waited for.
TEST(KeyDecoder, OpenWhileASequenceWaitsForMore) {
  platform::KeyDecoderState state;
  EXPECT_TRUE(platform::feedKeyInput(state, 27).empty());
  EXPECT_TRUE(platform::keyInputOpen(state));
  EXPECT_TRUE(platform::feedKeyInput(state, '[').empty());
  EXPECT_TRUE(platform::keyInputOpen(state));
  EXPECT_EQ(describe(platform::feedKeyInput(state, 'A')), describe({platform::keys::UP}));
  EXPECT_FALSE(platform::keyInputOpen(state));
  EXPECT_TRUE(platform::feedKeyInput(state, 0xC3).empty());
  EXPECT_TRUE(platform::keyInputOpen(state));
}

}  // namespace
