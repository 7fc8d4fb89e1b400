/*
 * Tests the wait for a key, during which the ticker in row 25 scrolls by one character every few
 * polls. The fixture fixes the poll length and the random seed, and a prepared ticker text shows
 * by its letters how far it has moved. Keys are queued with delays on the frontend's clock, so a
 * test decides at which poll a key is found. Most tests then compare the returned key and the
 * ticker fields of the game state; the arrows change the ticker's delay instead of being returned.
 */
#include "screen/KeyWait.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "screen/TickerMessages.h"
#include "support/ScreenText.h"
#include "support/SmallGalaxy.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using namespace std::chrono_literals;
using testing::rowText;

// Fixed so that the top-up test can replay the game's random draws with a second source.
constexpr std::uint64_t kSeed = 17;
// Times in these tests are multiples of this length, which the fixture hands to the console.
constexpr Nanoseconds kPoll = 1ms;

class KeyWaitTest : public ::testing::Test, protected testing::TestGame<> {
 protected:
  KeyWaitTest() : TestGame(kSeed) {
    console.setPollLength(kPoll);
    testing::giveRankedFullNames(game.state, {"Ann", "Bob"});
    game.state.turn = 1;
  }
  // A prepared ticker whose characters tell how far it has scrolled.
  void prepareTicker(std::int64_t delay, std::size_t length = 300) {
    GameState& s = game.state;
    // Marks the ticker as already started; otherwise the first step would replace the prepared
    // text with blanks.
    s.tickerFresh = false;
    s.tickerDelay = delay;
    s.tickerCounter = 0;
    s.tickerText.clear();
    for (std::size_t i = 0; i < length; ++i) s.tickerText.push_back(static_cast<char>('a' + i % 26));
  }
  // A key the n-th poll from now finds (half a poll early, clear of the poll boundaries).
  void keyAtPoll(const Key& key, int n) { fe.pushKey(key, kPoll * n - kPoll / 2); }
};

TEST_F(KeyWaitTest, FirstStepOfTheRunFillsBlanksAndDrawsNothing) {
  fe.type("x");
  EXPECT_EQ(keyWait(game), "x");
  EXPECT_FALSE(game.state.tickerFresh);
  // The 91 blanks are just enough not to call for a message yet, as a top-up happens only below
  // 91.
  EXPECT_EQ(game.state.tickerText, std::string(91, ' '));
  EXPECT_EQ(game.state.tickerCounter, 0);
  EXPECT_EQ(console.screen().at(25, 1), Cell{});
  EXPECT_TRUE(hasDrawn(0));
}

// With n polls and a delay d, the steps are n / (d + 1) and the counter is the remainder. For
// delay 5 and a key at poll 17, the steps fall on polls 6 and 12 and the counter ends at 5; the
// poll that finds the key counts too.
struct StepCase {
  std::int64_t delay;
  int keyPoll;
  std::size_t steps;
  std::int64_t counter;
};

class TickerArithmeticTest : public KeyWaitTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TickerArithmeticTest, StepsOnceEveryDelayPlusOnePolls) {
  const StepCase c = GetParam();
  prepareTicker(c.delay);
  keyAtPoll("k", c.keyPoll);
  EXPECT_EQ(keyWait(game), "k");
  EXPECT_EQ(game.state.tickerText.size(), 300 - c.steps);
  EXPECT_EQ(game.state.tickerCounter, c.counter);
  // The clock stands at the key's arrival, half a poll before the poll's full length is over.
  EXPECT_EQ(fe.clock, kPoll * c.keyPoll - kPoll / 2);
  if (c.steps > 0) {
    // The last step showed the text as it stood before its first character went.
    const std::size_t shown = c.steps - 1;
    std::string expected;
    // The row shows 79 characters. After 10 steps the text begins at index 9, the letter j,
    // because the drawing comes before the removal.
    for (std::size_t i = shown; i < shown + 79; ++i) expected.push_back(static_cast<char>('a' + i % 26));
    EXPECT_EQ(rowText(console.screen(), 25), expected);
    EXPECT_EQ(console.screen().at(25, 79).attribute, 0x1F);
    EXPECT_EQ(console.screen().cursorRow, 25);
  }
}

// The cases lie on both sides of a step: poll 17 is one short of the third step and poll 18 makes
// it. The last has 9000 polls at 3001 a step, which gives 2 steps and 2998 left over.
INSTANTIATE_TEST_SUITE_P(Polls, TickerArithmeticTest,
                         ::testing::Values(StepCase{5, 1, 0, 1}, StepCase{5, 17, 2, 5}, StepCase{5, 18, 3, 0},
                                           StepCase{5, 61, 10, 1}, StepCase{0, 4, 4, 0},
                                           StepCase{3000, 9000, 2, 2998}));

TEST_F(KeyWaitTest, ArrowsSetTheSpeedAndAreNotReturned) {
  prepareTicker(0);
  // Up at 0 must not go below it. Five times down then gives 5, and two ups bring it to 3.
  fe.pushKey(keys::kUp);
  for (int i = 0; i < 5; ++i) fe.pushKey(keys::kDown);
  fe.pushKey(keys::kUp);
  fe.pushKey(keys::kUp);
  fe.type("q");
  EXPECT_EQ(keyWait(game), "q");
  EXPECT_EQ(game.state.tickerDelay, 3);
  EXPECT_FALSE(fe.keysLeft());

  game.state.tickerDelay = 0;
  fe.pushKey(keys::kUp);
  fe.type("z");
  EXPECT_EQ(keyWait(game), "z");
  EXPECT_EQ(game.state.tickerDelay, 0);
}

TEST_F(KeyWaitTest, DownFiveTimesFromZeroStepsEverySixPolls) {
  prepareTicker(0);
  for (int i = 0; i < 5; ++i) fe.pushKey(keys::kDown);
  fe.type("q");
  EXPECT_EQ(keyWait(game), "q");
  ASSERT_EQ(game.state.tickerDelay, 5);
  // The arrow polls have moved the counter, so it is set back to make the 24 polls give exactly 24
  // / 6 = 4 steps.
  game.state.tickerCounter = 0;
  const std::size_t before = game.state.tickerText.size();
  keyAtPoll("k", 24);
  EXPECT_EQ(keyWait(game), "k");
  EXPECT_EQ(before - game.state.tickerText.size(), 4u);
}

TEST_F(KeyWaitTest, WithTheTickerOffArrowsAreKeysAndRowTwentyFiveStays) {
  game.state.tickerEnabled = 0;
  fe.pushKey(keys::kUp);
  // Five seconds pass before this key, time enough for many steps if the ticker were running.
  fe.pushKey(keys::kDown, 5s);
  EXPECT_EQ(keyWait(game), keys::kUp);
  EXPECT_EQ(keyWait(game), keys::kDown);
  EXPECT_TRUE(game.state.tickerFresh);
  EXPECT_TRUE(game.state.tickerText.empty());
  EXPECT_EQ(game.state.tickerDelay, 0);
  EXPECT_EQ(console.screen().at(25, 1), Cell{});
}

TEST_F(KeyWaitTest, ScriptRunningOutEndsTheWait) {
  prepareTicker(0);
  EXPECT_THROW(keyWait(game), KeysExhausted);
}

TEST_F(KeyWaitTest, TopsUpBelowNinetyOneWithAMessageAndOneHundredBlanks) {
  // A single step takes the text from 91 to 90 characters, just below the limit, and so sets off
  // the top-up.
  prepareTicker(0, 91);
  fe.type("k");
  const std::string rest = game.state.tickerText.substr(1);
  keyWait(game);
  RandomSource same(kSeed);
  // The draws must come in this order and in separate statements, since the order in which call
  // arguments are evaluated is not fixed.
  const int n = randomInt(same, 33);
  const int p = randomInt(same, 2);
  EXPECT_EQ(game.state.tickerText, rest + tickerMessage(game.state, n, p) + std::string(100, ' '));
  // Equal next values show that the wait took no further numbers from the game's random source.
  EXPECT_EQ(game.random.next(), same.next());
}

}  // namespace
}  // namespace starwrest
