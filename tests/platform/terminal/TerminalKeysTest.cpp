#include "platform/terminal/TerminalKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp437.h"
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

// A glyph of code page 437's control range, typed or pasted, is no control
// key: the arrow at ESC opens no menu, the note at RETURN ends no entry. The
// glyph of 0 is a blank, and types one.
TEST(TerminalKeys, AGlyphOfAControlCodeIsNoKey) {
  std::vector<std::uint8_t> controlCodes = {0, 127};
  for (std::uint8_t code = 1; code < 32; ++code) controlCodes.push_back(code);
  for (const std::uint8_t code : controlCodes) {
    const char32_t glyph = cp437ToUnicode(code);
    EXPECT_EQ(pcKeyFromCharacter(glyph), code == 0 ? std::optional<Key>(" ") : std::nullopt) << int{code};
  }
  TerminalInput input;
  for (const char32_t character : std::u32string_view(U"\u2190" "7\u266a\u25d8x")) input.add(character);
  EXPECT_EQ(input.take(), "7");
  EXPECT_EQ(input.take(), "x");
  EXPECT_EQ(input.take(), std::nullopt);
}

TEST(TerminalKeys, SequencesEndWhereTheirKeyEnds) {
  for (const std::u32string_view more : {U"", U"[", U"[1", U"[1;5", U"O", U"O5", U"\x1b", U"\x1b[", U"[[", U"[200"}) {
    EXPECT_EQ(escapeSequenceLength(more, false), std::nullopt) << more.size();
  }
  for (const std::u32string_view whole : {U"7", U"y", U"[A", U"[1~", U"[1;5D", U"OP", U"Op", U"O5P", U"[[A", U"[Z",
                                          U"\x1b[A", U"\x1bOP", U"[200~", U"[2$", U"[\r"}) {
    EXPECT_EQ(escapeSequenceLength(whole, false), whole.size()) << whole.size();
  }
  // What follows a key's sequence, or what a pause cuts short, and the length of the key
  const struct {
    std::u32string_view afterEscape;
    bool paused;
    std::size_t length;
  } cases[] = {
      {U"[A[B", false, 2},    {U"7x", false, 1},        {U"OPx", false, 2},     {U"\x1b" U"7", false, 0},
      {U"\x1b\x1b", false, 0}, {U"\x1b[A\x1b", false, 3}, {U"", true, 0},         {U"[1;5", true, 4},
      {U"O5", true, 2},       {U"\x1b", true, 0},        {U"\x1b[1", true, 0},    {U"[1;5;5;5;5;5;5;5;5;5", false, 16},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(escapeSequenceLength(c.afterEscape, c.paused), c.length)
        << std::string(c.afterEscape.begin(), c.afterEscape.end()) << (c.paused ? " paused" : "");
  }
}

// What follows the ESC, and the one PC key the whole sequence is.
TEST(TerminalKeys, EscapeSequencesAreOneKey) {
  const struct {
    std::u32string_view afterEscape;
    Key key;
  } cases[] = {
      // ESC alone, and Alt with a key of the main block
      {U"", "\x1b"}, {U"7", pc(0x7E)}, {U"1", pc(0x78)}, {U"0", pc(0x81)}, {U"!", pc(0x78)},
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
      {U"[200~", keys::kUnknown}, {U"[99~", keys::kUnknown}, {U"[?1;2c", keys::kUnknown}, {U"[27~", keys::kUnknown},
      {U"OX", keys::kUnknown}, {U"\x1bOp", keys::kUnknown}, {U"\x1b[200~", keys::kUnknown},
      {U"\u00e9", keys::kUnknown}, {U"\x01", keys::kUnknown},
      {U"[1:5A", keys::kUnknown}, {U"[\r", keys::kUnknown},
      // rxvt's Shift and Ctrl+Shift with the function keys
      {U"[25~", pc(0x56)}, {U"[26~", pc(0x57)}, {U"[28~", pc(0x58)}, {U"[31~", pc(0x5A)}, {U"[34~", pc(0x5D)},
      {U"[23$", pc(0x87)}, {U"[24$", pc(0x88)}, {U"[25^", pc(0x60)}, {U"[23@", pc(0x89)}, {U"[34@", pc(0x67)},
  };
  for (const auto& c : cases) {
    const std::string shown(c.afterEscape.begin(), c.afterEscape.end());
    EXPECT_EQ(escapeSequenceLength(c.afterEscape, true), c.afterEscape.size()) << shown;
    EXPECT_EQ(pcKeyFromEscapeSequence(c.afterEscape), c.key) << shown;
  }
}

// Keys reported by their character: xterm's modifyOtherKeys in both formats,
// tmux's extended keys (xterm's form) and kitty's keyboard protocol.
TEST(TerminalKeys, KeysReportedByTheirCharacterAreThePcKeys) {
  const struct {
    std::u32string_view afterEscape;
    std::optional<Key> key;
  } cases[] = {
      // Shift with a letter is its capital, with Space, RETURN and BACKSPACE the key itself
      {U"[27;2;65~", "A"}, {U"[65;2u", "A"}, {U"[97;2u", "A"}, {U"[97:65;2u", "A"}, {U"[27;2;32~", " "},
      {U"[32;2u", " "}, {U"[27;2;13~", "\r"}, {U"[13;2u", "\r"}, {U"[27;2;127~", "\b"}, {U"[127;2u", "\b"},
      {U"[27;2;33~", "!"}, {U"[55:38;2u", "&"},
      // Ctrl with a letter is its control character, with RETURN still RETURN
      {U"[27;5;99~", "\x03"}, {U"[99;5u", "\x03"}, {U"[27;6;67~", "\x03"}, {U"[27;5;91~", "\x1b"},
      {U"[27;5;13~", "\r"}, {U"[27;5;55~", std::nullopt}, {U"[27;5;9~", pc(0x94)},
      // Alt, and Alt counts before Ctrl and Shift
      {U"[27;3;55~", pc(0x7E)}, {U"[55;3u", pc(0x7E)}, {U"[27;7;97~", pc(0x1E)}, {U"[27;4;65~", pc(0x1E)},
      {U"[13;3u", pc(0x1C)}, {U"[27;3;27~", pc(0x01)},
      // kitty: plain keys, Caps Lock, Num Lock, a repeat is a key, a release none
      {U"[27u", "\x1b"}, {U"[13u", "\r"}, {U"[9u", "\t"}, {U"[127u", "\b"}, {U"[97;65u", "A"},
      {U"[97;66u", "a"}, {U"[55;65u", "7"}, {U"[99;69u", "\x03"}, {U"[97;129u", "a"}, {U"[97;1:2u", "a"}, {U"[97;1:3u", std::nullopt}, {U"[99;5:1u", "\x03"},
      {U"[233u", "\x82"}, {U"[8592u", std::nullopt},  // e acute; an arrow glyph is no ESC
      // kitty's keypad keys
      {U"[57399u", "0"}, {U"[57408u", "9"}, {U"[57409u", "."}, {U"[57413u", "+"}, {U"[57414u", "\r"},
      {U"[57417u", keys::kLeft}, {U"[57419;5u", pc(0x8D)}, {U"[57426u", keys::kDelete},
      // malformed
      {U"[97;+u", keys::kUnknown},
  };
  for (const auto& c : cases) {
    const std::string shown(c.afterEscape.begin(), c.afterEscape.end());
    EXPECT_EQ(escapeSequenceLength(c.afterEscape, false), c.afterEscape.size()) << shown;
    EXPECT_EQ(pcKeyFromEscapeSequence(c.afterEscape), c.key) << shown;
  }
}

// Keys the PC's keyboard put nothing in the buffer for, and the mouse, which
// gave no keys: nothing at all, not even a key that fits nowhere.
TEST(TerminalKeys, KeysThePcGaveNothingForAndTheMouseGiveNothing) {
  for (const std::u32string_view afterEscape : {
           U"[E", U"OE", U"[1;5E", U"[G",                // keypad 5 with Num Lock off
           U"[29~", U"[29;2~", U"[57363u",               // Menu
           U"[57361u", U"[57362u", U"[57358u",           // Print, Pause, Caps Lock
           U"[<64;10;5M", U"[<65;10;5M", U"[<0;1;1m",    // wheel and buttons, SGR form
           U"[M`!!", U"[Ma!!", U"[64;10;5M",             // X10 and rxvt forms
       }) {
    const std::string shown(afterEscape.begin(), afterEscape.end());
    EXPECT_EQ(escapeSequenceLength(afterEscape, false), afterEscape.size()) << shown;
    EXPECT_EQ(pcKeyFromEscapeSequence(afterEscape), std::nullopt) << shown;
  }
}

// The keys read from what the terminal sends: each part arrives at once, then
// nothing within the escape delay; every key is taken as soon as it is whole.
std::vector<Key> keysRead(const std::vector<std::u32string_view>& parts) {
  TerminalInput input;
  std::vector<Key> read;
  const auto takeWhole = [&] {
    while (const auto key = input.take()) read.push_back(*key);
  };
  for (const std::u32string_view part : parts) {
    for (const char32_t character : part) {
      input.add(character);
      takeWhole();
    }
    input.pause();
    takeWhole();
  }
  EXPECT_FALSE(input.waiting());
  return read;
}

TEST(TerminalKeys, WhatTheTerminalSendsSplitsIntoKeys) {
  const Key escape = "\x1b";
  const Key altUp = pc(0x98);
  const Key altX = pc(0x2D);
  const std::u32string twentyEscapes(20, U'\x1b');
  const struct {
    std::vector<std::u32string_view> parts;
    std::vector<Key> keys;
  } cases[] = {
      {{U"\x1b"}, {escape}},
      {{U"\x1b\x1b"}, {escape, escape}},
      {{U"\x1b\x1b\x1b"}, {escape, escape, escape}},
      {{twentyEscapes}, std::vector<Key>(20, escape)},  // more than the longest sequence
      {{U"\x1b", U"\x1b"}, {escape, escape}},
      // Alt with a cursor or function key, as rxvt and xterm send it
      {{U"\x1b\x1b[A"}, {altUp}},
      {{U"\x1b\x1bOP"}, {pc(0x68)}},
      {{U"\x1b\x1b\x1b[A"}, {escape, altUp}},
      {{U"\x1b\x1b[200~"}, {keys::kUnknown}},
      // after a whole key the next starts at once
      {{U"\x1b[A\x1b"}, {keys::kUp, escape}},
      {{U"\x1b[A\x1b[B"}, {keys::kUp, keys::kDown}},
      {{U"a\x1bx"}, {"a", altX}},
      // ESC and a character is Alt with it; ESC before that is ESC
      {{U"\x1bx"}, {altX}},
      {{U"\x1b\x1bx"}, {escape, altX}},
      {{U"\x1b\x1b" U"7"}, {escape, pc(0x7E)}},
      {{U"\x1b\x1b["}, {escape, pc(0x1A)}},
      // what a pause cuts short
      {{U"\x1b", U"[A"}, {escape, "[", "A"}},
      {{U"\x1b[1;5", U"A"}, {keys::kUnknown, "A"}},
      // a mouse report between two keys is no key, nor are its three characters
      {{U"a\x1b[M`!!b"}, {"a", "b"}},
      {{U"a\x1b[<64;10;5Mb"}, {"a", "b"}},
      {{U"\x1b[M`", U"!"}, {"!"}},  // cut short, still a mouse report
      // "Ann" as modifyOtherKeys sends it
      {{U"\x1b[27;2;65~nn"}, {"A", "n", "n"}},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::u32string_view part : c.parts) shown += std::string(part.begin(), part.end()) + " | ";
    EXPECT_EQ(keysRead(c.parts), c.keys) << shown;
  }
}

TEST(TerminalKeys, AKeyWaitsUntilItIsWhole) {
  TerminalInput input;
  for (const char32_t character : std::u32string_view(U"\x1b\x1b[1;3")) {
    input.add(character);
    EXPECT_EQ(input.take(), std::nullopt);
    EXPECT_TRUE(input.waiting());
  }
  input.add('A');
  EXPECT_EQ(input.take(), pc(0x98));
  EXPECT_FALSE(input.waiting());
  EXPECT_EQ(input.take(), std::nullopt);
}

}  // namespace
}  // namespace starwrest
