#include <gtest/gtest.h>

#include "program/StartUp.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using namespace std::chrono_literals;

// Three delay units of polls between ticker steps last 60 ms on any machine.
TEST(PollLengthTest, TickerDelayOfPollsLastsSixtyMilliseconds) {
  for (std::int32_t unit : {1, 400, 50'000, 5'000'000}) {
    testing::TestGame<> test(1);
    applyDelayUnit(test.game, unit);
    EXPECT_EQ(test.game.state.tickerDelay, 3 * std::int64_t{unit});
    EXPECT_EQ(test.console.pollLength() * test.game.state.tickerDelay, 60ms) << unit;
  }
}

}  // namespace
}  // namespace starwrest
