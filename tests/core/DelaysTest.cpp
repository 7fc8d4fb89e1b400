/*
 * Checks pauses and key waits against the front end's simulated clock, so that lengths can be
 * compared exactly.
 */
#include "core/Delays.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "program/StartUp.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using std::chrono::milliseconds;

struct DelaysTest : ::testing::Test, testing::TestGame<> {
  DelaysTest() : TestGame(7) {}
};

TEST_F(DelaysTest, PauseTicksLastsFiveMillisecondsAUnit) {
  const struct {
    std::int32_t delayUnit;
    std::int32_t n;
    Nanoseconds length;
  } cases[] = {
      {1, 8, milliseconds(40)}, {5'000'000, 200, milliseconds(1000)}, {3, 1, milliseconds(5)},
      {1, 0, milliseconds(0)},  {1, -5, milliseconds(0)},             {0, 200, milliseconds(0)},
  };
  for (const auto& c : cases) {
    // The cases share one fixture, so the clock and the recorded sleeps start afresh for each.
    fe.clock = Nanoseconds::zero();
    fe.sleeps.clear();
    applyDelayUnit(game, c.delayUnit);
    pauseTicks(game, c.n);
    EXPECT_EQ(fe.clock, c.length) << c.delayUnit << " " << c.n;
    // A pause is one sleep of its whole length, 8 ticks being a single 40 ms; a zero or negative
    // count, or a delay unit of 0, sleeps not at all.
    EXPECT_EQ(fe.sleeps.size(), c.length > Nanoseconds::zero() ? 1u : 0u) << c.delayUnit << " " << c.n;
  }
}

TEST_F(DelaysTest, WaitAnyKeyIgnoresKeysTypedAhead) {
  fe.type("ab");
  fe.pushKey(keys::kUp);
  fe.pushKey("c", milliseconds(300));
  fe.pushKey("d");
  // "a", "b" and the up key are there already and are dropped; "c" at 300 ms ends the wait, and
  // "d" stays for the next reader.
  waitAnyKey(game);
  EXPECT_EQ(fe.clock, milliseconds(300));
  EXPECT_EQ(console.pollKey(), "d");
}

}  // namespace
}  // namespace starwrest
