#include "platform/Cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace starwrest {
namespace {

TEST(Cp437, Utf8BecomesThePcsCharactersAndEachByteThatIsNoneAQuestionMark) {
  const struct {
    std::string utf8;
    std::string cp437;
  } cases[] = {
      {"WAR 1", "WAR 1"},
      {"caf\xC3\xA9", "caf\x82"},
      {"90\xC2\xB0", "90\xF8"},
      {"\xE2\x94\x8C\xE2\x94\x80\xE2\x94\x90", "\xDA\xC4\xBF"},
      {"\xE2\x98\xBA", "\x01"},
      {"\xE2\x82\xAC and \xF0\x9F\x9A\x80", "? and ?"},
      // Latin-1 and cut sequences: one "?" a byte, and what follows is kept.
      {"caf\xE9", "caf?"},
      {"\xE9" "ab", "?ab"},
      {"\xB0", "?"},
      {"M\xDCNCHEN", "M?NCHEN"},
      {"\xE2\x94" "A", "??A"},
      // An overlong "/" and a surrogate are no characters either.
      {"A\xC0\xAF" "B", "A??B"},
      {"\xED\xA0\x80", "???"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8ToCp437(c.utf8), c.cp437) << testing::PrintToString(c.utf8);
}

}  // namespace
}  // namespace starwrest
