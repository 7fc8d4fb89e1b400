#include "program/StartUp.h"

#include <gtest/gtest.h>

#include "support/ScreenText.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

TEST(StartUp, ShowsTheMessageAndDerivesTheDelays) {
  const struct {
    std::vector<std::int64_t> counts;
    std::int32_t delayUnit;
    double pollNanoseconds;
  } cases[] = {
      {{790, 850}, 1, 20e6},
      {{150}, 0, 20e6},
      {{7'900, 7'950}, 19, 20e6 / 19},
      // A fast machine counts as one of delay unit 20, so that the ticker's
      // arrow keys, one poll a press, still change its speed.
      {{6'350'000'000LL, 6'400'000'000LL}, 20, 1e6},
  };
  for (const auto& c : cases) {
    testing::TestGame<> test(1);
    std::size_t window = 0;
    const auto windows = [&] {
      // The message is on the screen, and shown, before the first window
      // counts; it is shown again after every window.
      EXPECT_EQ(testing::rowText(test.console.screen(), 10),
                "         Computing system speed for proper game play.   Please stand by...");
      EXPECT_EQ(test.fe.presents, static_cast<int>(window) + 1);
      return c.counts.at(window++);
    };
    startUp(test.game, windows);
    EXPECT_EQ(test.game.state.delayUnit, c.delayUnit);
    EXPECT_EQ(test.game.state.tickerDelay, 3 * std::int64_t{c.delayUnit});
    EXPECT_DOUBLE_EQ(test.console.pollLength().count(), c.pollNanoseconds);
  }
}

}  // namespace
}  // namespace starwrest
