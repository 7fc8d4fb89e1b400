#include <gtest/gtest.h>

#include "core/StartUp.h"
#include "platform/headless/HeadlessFrontend.h"

namespace starwrest {
namespace {

using namespace std::chrono_literals;

// Three delay units of polls between ticker steps last 60 ms on any machine.
TEST(PollLengthTest, TickerDelayOfPollsLastsSixtyMilliseconds) {
  for (std::int32_t unit : {1, 400, 50'000, 5'000'000}) {
    HeadlessFrontend fe;
    Console console(fe);
    Game game(console, RandomSource(1));
    applyDelayUnit(game, unit);
    EXPECT_EQ(game.state.tickerDelay, 3 * std::int64_t{unit});
    EXPECT_EQ(console.pollLength() * game.state.tickerDelay, 60ms) << unit;
  }
}

}  // namespace
}  // namespace starwrest
