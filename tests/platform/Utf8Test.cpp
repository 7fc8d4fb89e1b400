/*
 * Checks that decodeUtf8 gives the code and byte length of one character at a given position, and
 * no code where the bytes there are not well-formed UTF-8.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace starwrest {
namespace {

TEST(Utf8, DecodesWellFormedCharactersAndRefusesEveryOtherByte) {
  const struct {
    // A std::string and not a C string, which would end at once at the NUL of the second row.
    std::string text;
    std::optional<char32_t> code;
    // A refused byte has length 1, so a caller can step over it and try the next: E2 82 41 gives
    // two refusals and then A.
    std::size_t length;
  } cases[] = {
      {"A", U'A', 1},
      {std::string(1, '\0'), U'\0', 1},
      {"\x7F", 0x7F, 1},
      {"\xC2\x80", 0x80, 2},
      {"\xC2\x9B" "2J", 0x9B, 2},
      {"\xC3\xA9t\xC3\xA9", 0xE9, 2},
      {"\xDF\xBF", 0x7FF, 2},
      {"\xE0\xA0\x80", 0x800, 3},
      {"\xE2\x82\xAC", 0x20AC, 3},
      {"\xEF\xBF\xBD", 0xFFFD, 3},
      {"\xF0\x90\x80\x80", 0x10000, 4},
      {"\xF0\x9F\x9A\x80", 0x1F680, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      // A stray continuation byte, as Latin-1 text gives it.
      {"\xB0", std::nullopt, 1},
      {"\x80" "A", std::nullopt, 1},
      // A lead byte cut short, at the end or by the next character.
      {"\xC3", std::nullopt, 1},
      {"\xE2\x82", std::nullopt, 1},
      {"\xF0\x9F\x9A", std::nullopt, 1},
      {"\xE9" "ab", std::nullopt, 1},
      {"\xE2\x82" "A", std::nullopt, 1},
      // Overlong forms.
      {"\xC0\xAF", std::nullopt, 1},
      {"\xC1\xBF", std::nullopt, 1},
      {"\xE0\x80\xAF", std::nullopt, 1},
      {"\xF0\x8F\xBF\xBF", std::nullopt, 1},
      // Surrogates.
      {"\xED\xA0\x80", std::nullopt, 1},
      {"\xED\xBF\xBF", std::nullopt, 1},
      // Beyond U+10FFFF, and bytes that lead nothing.
      {"\xF4\x90\x80\x80", std::nullopt, 1},
      {"\xF5\x80\x80\x80", std::nullopt, 1},
      {"\xFF", std::nullopt, 1},
  };
  for (const auto& c : cases) {
    const Utf8Character read = decodeUtf8(c.text, 0);
    EXPECT_EQ(read.code, c.code) << testing::PrintToString(c.text);
    EXPECT_EQ(read.length, c.length) << testing::PrintToString(c.text);
  }
}

// Positions count bytes: the first accented letter takes 3 and 4, so 3 decodes it and 4 lands on
// its continuation byte and is refused. At 6 stands a lead byte with nothing after it.
TEST(Utf8, ReadsFromThePositionGiven) {
  const std::string text = "caf\xC3\xA9 \xE9";
  EXPECT_EQ(decodeUtf8(text, 3).code, U'\u00E9');
  EXPECT_EQ(decodeUtf8(text, 3).length, 2u);
  EXPECT_FALSE(decodeUtf8(text, 4).code);
  EXPECT_FALSE(decodeUtf8(text, 6).code);
}

}  // namespace
}  // namespace starwrest
