#include "platform/ShellWords.h"

#include <gtest/gtest.h>

namespace starwrest {
namespace {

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
  };
  for (const auto& c : cases) EXPECT_EQ(shellWord(c.text), c.word) << c.text;
}

}  // namespace
}  // namespace starwrest
