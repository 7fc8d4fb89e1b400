/*
 * Compares shellWord's output with the exact word expected, from text that passes bare to text
 * that needs $'...' escapes.
 */
#include "platform/ShellWords.h"

#include <gtest/gtest.h>

namespace starwrest {
namespace {

// Plain quotes do for blanks, $ and *; an apostrophe closes them, stands escaped and reopens them.
// A control character or malformed byte moves the whole word to $'...', where other UTF-8
// characters still stand as they are: \xc3\x9c is kept beside an escaped \xff.
TEST(ShellWords, QuoteOnlyWhatAShellWouldReadOtherwise) {
  const struct {
    const char* text;
    const char* word;
  } cases[] = {
      {"/home/ann/saves", "/home/ann/saves"},
      {"build/starwrest", "build/starwrest"},
      {"", "''"},
      {"my saves", "'my saves'"},
      {"Ann's games", "'Ann'\\''s games'"},
      {"$HOME*", "'$HOME*'"},
      {"two\nlines", "$'two\\nlines'"},
      {"tab\there", "$'tab\\there'"},
      {"bell\a 'quoted' back\\slash", "$'bell\\x07 \\'quoted\\' back\\\\slash'"},
      {"M\xc3\x9cNCHEN", "'M\xc3\x9cNCHEN'"},
      {"\xe2\x82\xac \xf0\x9f\x9a\x80", "'\xe2\x82\xac \xf0\x9f\x9a\x80'"},
      // Bytes that are no UTF-8, and C1 controls, would reach the terminal
      // as characters that copy as something else.
      {"Latin-1 M\xdcNCHEN", "$'Latin-1 M\\xdcNCHEN'"},
      {"cut \xc3", "$'cut \\xc3'"},
      {"overlong \xc0\xaf", "$'overlong \\xc0\\xaf'"},
      {"surrogate \xed\xa0\x80", "$'surrogate \\xed\\xa0\\x80'"},
      {"C1 \xc2\x9b" "2J", "$'C1 \\xc2\\x9b2J'"},
      {"\xc3\x9c and \xff", "$'\xc3\x9c and \\xff'"},
  };
  for (const auto& c : cases) EXPECT_EQ(shellWord(c.text), c.word) << c.text;
}

}  // namespace
}  // namespace starwrest
