/*
 * Checks the ticker's texts against a small fixed game state, both when a message is asked for by
 * number and when the game picks the next one itself. The fixture fills in the statistics the
 * messages quote, and some tests then change the turn, the ranking or the fleet figures. The last
 * test runs a second random source with the same seed beside the game's own, so that the picks can
 * be foretold and the draws compared.
 */
#include "screen/TickerMessages.h"

#include <gtest/gtest.h>

#include "support/SmallGalaxy.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

constexpr std::uint64_t kSeed = 5;

// Ann leads with 120, Bob follows with 95.5; Bob has two fleets in transit.
class TickerMessagesTest : public ::testing::Test, protected testing::TestGame<> {
 protected:
  TickerMessagesTest() : TestGame(kSeed) {
    GameState& s = game.state;
    testing::giveRankedFullNames(s, {"Ann", "Bob"});
    s.turn = 2;
    s.stats[1][kScore] = 120;
    s.stats[1][kShipsAtBase] = 45;
    s.stats[2][kScore] = 95.5f;
    s.stats[2][kShipsInTransit] = 25;
    // Over two fleets this averages 35.5, a value that shows the decimal place is kept.
    s.stats[2][kFleetKillSum] = 71;
    s.stats[2][kFleetsInTransit] = 2;
  }
  std::string message(int n, int p) { return tickerMessage(game.state, n, p); }
};

TEST_F(TickerMessagesTest, QuotesTheStandings) {
  EXPECT_EQ(message(5, 1), "Ann has 45 ships on his planets.");
  EXPECT_EQ(message(14, 2), "Bob currently has a score of 95.5   (impressive, isn't it?)");
  EXPECT_EQ(message(29, 1), "Hey Bob watch out for an attack of MAJOR proportions from Ann.");
  EXPECT_EQ(message(18, 1), "Hey Bob,  you had better pray for a revolt!");
  EXPECT_EQ(message(9, 1), "It is turn 2.  Do you know where your ships are?");
}

TEST_F(TickerMessagesTest, FleetAveragesAreRoundedDownAndZeroWithoutFleets) {
  EXPECT_EQ(message(13, 1),
            "The ships which Ann currently has attacking have an average kill percentage of 0 ");
  EXPECT_EQ(message(15, 1), "Ann has an average of 0 ships per squad.");
  EXPECT_EQ(message(13, 2),
            "The ships which Bob currently has attacking have an average kill percentage of 35.5 ");
  // 20 ships in 3 fleets make 6.66..., cut to 6.6; rounding to the nearest tenth would give 6.7.
  game.state.stats[2][kShipsInTransit] = 20;
  game.state.stats[2][kFleetsInTransit] = 3;
  EXPECT_EQ(message(15, 2), "Bob has an average of 6.6 ships per squad.");
}

TEST_F(TickerMessagesTest, BullyUntilTurnFiveThenTheLeadersColour) {
  game.state.turn = 5;
  EXPECT_EQ(message(32, 2), "Ann's a bully!  Ann's a bully!  ");
  game.state.turn = 6;
  EXPECT_EQ(message(32, 2), "My my, look at all the white out there.  It must be winter in Galaxyland.");
  // Rank 1 now names player 2, so white turns to green although the player passed in stays the
  // same.
  game.state.stats[1][kRankedPlayer] = 2;
  EXPECT_EQ(message(32, 2), "My my, look at all the green out there.  It's spring time in Galaxyland.");
}

TEST_F(TickerMessagesTest, CreditMessageStartsWithTheFirstCreditLine) {
  const std::string text = message(30, 1);
  // Any text starts with an empty string, so an empty credit line would let the next check pass
  // for nothing.
  ASSERT_FALSE(game.state.creditLines[0].empty());
  EXPECT_EQ(text.rfind(game.state.creditLines[0], 0), 0u);
  EXPECT_NE(text.find("contribution to the STARWREST team"), std::string::npos);
}

TEST_F(TickerMessagesTest, EveryMessageHasText) {
  for (int n = 1; n <= kTickerMessageCount; ++n) EXPECT_FALSE(message(n, 1).empty()) << n;
}

TEST_F(TickerMessagesTest, StandingsLineComesFirstOnEveryThirdTurn) {
  EXPECT_EQ(standingsLine(game.state), "Ann: 120  Bob: 95.5  ");
  RandomSource same(kSeed);
  const auto nextRandom = [&] {
    // Drawn in its own statement because the message number must come before the player, and C++
    // does not fix the order in which call arguments are evaluated.
    const int n = randomInt(same, 33);
    return tickerMessage(game.state, n, randomInt(same, 2));
  };

  game.state.turn = 4;
  EXPECT_EQ(nextTickerMessage(game), nextRandom());
  EXPECT_TRUE(game.state.standingsTickerDue);

  game.state.turn = 3;
  EXPECT_EQ(nextTickerMessage(game), "Ann: 120  Bob: 95.5  ");
  nextRandom();  // the standings line takes its two draws too
  // With the flag cleared, the next call on the same turn 3 gives a random message again.
  EXPECT_FALSE(game.state.standingsTickerDue);
  EXPECT_EQ(nextTickerMessage(game), nextRandom());
  // Equal next values show that the three calls drew exactly as often as the three replays.
  EXPECT_EQ(game.random.next(), same.next());
}

}  // namespace
}  // namespace starwrest
