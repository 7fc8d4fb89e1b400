#include "program/QueryWords.h"

#include <gtest/gtest.h>

#include "program/Arguments.h"

namespace starwrest {
namespace {

TEST(QueryWords, AnAddressGivesTheWordsOfACommandLine) {
  const struct {
    const char* query;
    std::vector<std::string> words;
  } cases[] = {
      {"", {}},
      {"?", {}},
      {"?seed=42&skip-title", {"--seed=42", "--skip-title"}},
      {"?computer=1&level=hard&load=GAME1", {"--computer=1", "--level=hard", "--load=GAME1"}},
      {"?skip-title=&&seed=7&", {"--skip-title", "--seed=7"}},
      {"?load=M%C3%9CNCHEN&x=a+b", {"--load=M\xC3\x9C" "NCHEN", "--x=a b"}},
      {"?load=50%&seed=%4", {"--load=50%", "--seed=%4"}},
      {"?load=a=b", {"--load=a=b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(queryWords(c.query), c.words) << c.query;
}

// The words go through the command line's own rules: a bad value is refused
// as it is there, and the options of the other programs are unknown to the page.
TEST(QueryWords, ThePageReadsThemAsTheCommandLineIsRead) {
  const Arguments good = parseArguments(queryWords("?seed=42&skip-title&computer=1&level=hard"), FrontendKind::web);
  ASSERT_EQ(good.action, Arguments::Action::play);
  EXPECT_EQ(good.options.seed, 42U);
  EXPECT_TRUE(good.options.skipTitle);
  EXPECT_EQ(good.options.computerPlayers, 1);
  EXPECT_EQ(good.options.computerLevel, ComputerLevel::hard);
  for (const char* bad : {"?seed=x", "?computer=9", "?square-pixels", "?theme-colours", "?skip-title=1", "?load"}) {
    EXPECT_EQ(parseArguments(queryWords(bad), FrontendKind::web).action, Arguments::Action::usageError) << bad;
  }
}

}  // namespace
}  // namespace starwrest
