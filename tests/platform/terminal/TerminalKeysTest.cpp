#include "platform/terminal/TerminalKeys.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"

namespace starwrest {
namespace {

Key pc(int scanCode) { return keys::extended(static_cast<char>(scanCode)); }

TEST(TerminalKeys, CharactersBecomePcKeys) {
  const struct {
    char32_t input;
    std::optional<Key> key;
  } cases[] = {
      {'a', "a"},      {'Z', "Z"},       {' ', " "},         {'\r', "\r"},          {'\n', "\r"},
      {8, "\b"},       {127, "\b"},      {'\t', "\t"},       {0, std::nullopt},     {0x00E9, "\x82"},  // e acute
      {0x00BD, "\xab"},  // one half
      {0x2591, "\xb0"},  // light shade
      {0x4E00, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(pcKeyFromCharacter(c.input), c.key) << static_cast<int>(c.input);
}

TEST(TerminalKeys, SequencesEndWhereTheirKeyEnds) {
  for (const std::u32string_view more : {U"", U"[", U"[1", U"[1;5", U"O", U"O5", U"\x1b", U"\x1b[", U"[[", U"[200"}) {
    EXPECT_FALSE(escapeSequenceComplete(more)) << more.size();
  }
  for (const std::u32string_view whole : {U"7", U"y", U"[A", U"[1~", U"[1;5D", U"OP", U"Op", U"O5P", U"[[A", U"[Z",
                                          U"\x1b[A", U"\x1b" U"7", U"[200~", U"[2$", U"[\r", U"[1;5;5;5;5;5;5;5;5;5"}) {
    EXPECT_TRUE(escapeSequenceComplete(whole)) << whole.size();
  }
}

// What follows the ESC, and the one PC key the whole sequence is.
TEST(TerminalKeys, EscapeSequencesAreOneKey) {
  const struct {
    std::u32string_view afterEscape;
    Key key;
  } cases[] = {
      // ESC alone, and Alt with a key of the main block
      {U"", "\x1b"}, {U"\x1b", pc(0x01)}, {U"7", pc(0x7E)}, {U"1", pc(0x78)}, {U"0", pc(0x81)}, {U"!", pc(0x78)},
      {U"-", pc(0x82)}, {U"=", pc(0x83)}, {U"q", pc(0x10)}, {U"y", pc(0x15)}, {U"Y", pc(0x15)}, {U"m", pc(0x32)},
      {U"[", pc(0x1A)}, {U"O", pc(0x18)}, {U"/", pc(0x35)}, {U"\x7f", pc(0x0E)}, {U"\r", pc(0x1C)},
      {U"\t", pc(0xA5)},
      // cursor keys in both modes, with modifiers
      {U"[A", keys::kUp}, {U"OA", keys::kUp}, {U"[B", keys::kDown}, {U"[C", keys::kRight}, {U"OD", keys::kLeft},
      {U"[1;2A", keys::kUp}, {U"[1;5D", pc(0x73)}, {U"[1;5C", pc(0x74)}, {U"[1;5A", pc(0x8D)},
      {U"[1;5B", pc(0x91)}, {U"[1;6C", pc(0x74)}, {U"[1;3A", pc(0x98)}, {U"[1;7D", pc(0x9B)},
      {U"\x1b[A", pc(0x98)}, {U"Oa", pc(0x8D)}, {U"Od", pc(0x73)}, {U"[b", keys::kDown},
      // Home and End as xterm, tmux, rxvt and the VT220 send them
      {U"[H", keys::kHome}, {U"OH", keys::kHome}, {U"[1~", keys::kHome}, {U"[7~", keys::kHome},
      {U"[F", keys::kEnd}, {U"OF", keys::kEnd}, {U"[4~", keys::kEnd}, {U"[8~", keys::kEnd},
      {U"[1;5H", pc(0x77)}, {U"[4;5~", pc(0x75)}, {U"[1;3F", pc(0x9F)}, {U"[7^", pc(0x77)},
      // the keys above the cursor keys
      {U"[2~", keys::kInsert}, {U"[3~", keys::kDelete}, {U"[5~", keys::kPageUp}, {U"[6~", keys::kPageDown},
      {U"[5;5~", pc(0x84)}, {U"[6;5~", pc(0x76)}, {U"[3;3~", pc(0xA3)}, {U"[2$", keys::kInsert},
      // function keys
      {U"OP", pc(59)}, {U"OS", pc(62)}, {U"[11~", pc(59)}, {U"[[A", pc(59)}, {U"[[E", pc(63)}, {U"[15~", pc(63)},
      {U"[17~", pc(64)}, {U"[21~", pc(68)}, {U"[23~", pc(0x85)}, {U"[24~", pc(0x86)}, {U"[1;2P", pc(0x54)},
      {U"O2R", pc(0x56)}, {U"O5P", pc(0x5E)}, {U"[11^", pc(0x5E)}, {U"[15;5~", pc(0x62)}, {U"[21;3~", pc(0x71)},
      {U"[23;2~", pc(0x87)}, {U"[24;5~", pc(0x8A)}, {U"[24;3~", pc(0x8C)}, {U"\x1bOP", pc(0x68)},
      // Shift with TAB
      {U"[Z", pc(0x0F)},
      // the keypad in application mode shows its characters
      {U"Op", "0"}, {U"Oq", "1"}, {U"Ou", "5"}, {U"Oy", "9"}, {U"On", "."}, {U"OM", "\r"}, {U"Ok", "+"},
      {U"Om", "-"}, {U"Oj", "*"}, {U"Oo", "/"},
      // anything else is one key that fits nowhere
      {U"[200~", keys::kUnknown}, {U"[99~", keys::kUnknown}, {U"[?1;2c", keys::kUnknown}, {U"[E", keys::kUnknown},
      {U"OX", keys::kUnknown}, {U"\x1b" U"7", keys::kUnknown}, {U"\x1bOp", keys::kUnknown},
      {U"\x1b\x1b", keys::kUnknown}, {U"\u00e9", keys::kUnknown}, {U"\x01", keys::kUnknown},
      {U"[1:5A", keys::kUnknown}, {U"[\r", keys::kUnknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pcKeyFromEscapeSequence(c.afterEscape), c.key) << std::string(c.afterEscape.begin(), c.afterEscape.end());
  }
}

}  // namespace
}  // namespace starwrest
