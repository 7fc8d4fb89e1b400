/*
 * Checks how planets and fleets are summed per player and how the players are then ranked.
 * computeStandings clears the totals, sums them anew and goes on to scores and ranks; scoreAndRank
 * does the last two on totals that already stand in the table. A row of that table is read in two
 * ways: in the columns of totals it belongs to a player, in the two ranked columns to a rank.
 */
#include "resolution/Standings.h"

#include <gtest/gtest.h>

#include <vector>

namespace starwrest {
namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

GameState stateWithPlayers(int playerCount) {
  GameState s = initialGameState();
  s.playerCount = playerCount;
  return s;
}

std::vector<int> ranking(const GameState& s) {
  std::vector<int> players;
  for (int r = 1; r <= s.playerCount; ++r) players.push_back(static_cast<int>(s.stats[at(r)][kRankedPlayer]));
  return players;
}

struct TieCase {
  std::vector<float> scores;
  std::vector<int> expected;
};

class ExchangeSortTest : public ::testing::TestWithParam<TieCase> {};

TEST_P(ExchangeSortTest, RanksEqualScoresInTheOrderTheExchangesLeave) {
  const TieCase& c = GetParam();
  GameState s = stateWithPlayers(static_cast<int>(c.scores.size()));
  // The totals are put in by hand, so that ships at base alone decide the score and ties are easy
  // to make.
  for (int p = 1; p <= s.playerCount; ++p) s.stats[at(p)][kShipsAtBase] = c.scores[at(p - 1)];
  scoreAndRank(s);
  EXPECT_EQ(ranking(s), c.expected);
  for (int r = 1; r <= s.playerCount; ++r) {
    EXPECT_EQ(s.stats[at(r)][kRankedScore], s.stats[at(c.expected[at(r - 1)])][kScore]);
  }
}

// The orders are those of swapping a place with any later, strictly higher score. For 0, 10, 0, 10
// players 1 and 2 change places, then 1 and 4, which leaves 2, 4, 3, 1. Three equal scores cause
// no swap.
INSTANTIATE_TEST_SUITE_P(Ties, ExchangeSortTest,
                         ::testing::Values(TieCase{{1, 2, 2, 3}, {4, 3, 2, 1}}, TieCase{{0, 10, 0, 10}, {2, 4, 3, 1}},
                                           TieCase{{140, 140, 140}, {1, 2, 3}}, TieCase{{5, 9}, {2, 1}}));

TEST(StandingsTest, SumsPlanetsAndFleetsPerPlayer) {
  GameState s = stateWithPlayers(3);
  s.planetCount = 4;
  s.planets[1] = Planet{0, 1, 40, 10, 10, 1, 1};
  s.planets[2] = Planet{0, 1, 25, 7, 3, 2, 2};
  s.planets[3] = Planet{0, 0, 30, 9, 8, 3, 3};  // neutral: counts for nobody
  s.planets[4] = Planet{0, 2, 40, 10, 10, 4, 4};
  s.fleetCount = 3;
  s.fleets[1] = Fleet{3, 1, 12, 40, 5};
  s.fleets[2] = Fleet{3, 3, 5, 33, 3};
  s.fleets[3] = Fleet{4, 1, 3, 25, 1};
  s.fleets[4] = Fleet{4, 2, 50, 40, 1};  // beyond fleetCount: not in transit
  computeStandings(s);

  const auto& one = s.stats[1];
  EXPECT_EQ(one[kPlanets], 2);
  EXPECT_EQ(one[kShipsAtBase], 17);
  EXPECT_EQ(one[kShipsInTransit], 15);
  EXPECT_EQ(one[kTotalProduction], 13);
  EXPECT_EQ(one[kFleetKillSum], 65);
  EXPECT_EQ(one[kPlanetKillSum], 65);
  EXPECT_EQ(one[kFleetsInTransit], 2);
  // The weights are 30 for a planet, 1 for a ship at base, 1.1 for a ship in transit and 6 for a
  // unit of production; the planets' kill percentages are added as they are. EXPECT_EQ wants the
  // very same float, so the sum is written in single precision too.
  EXPECT_EQ(one[kScore], 60 + 17 + 1.1f * 15 + 78 + 65);

  // 30 + 10 + 6 * 10 + 40 = 140.
  EXPECT_EQ(s.stats[2][kScore], 140);
  EXPECT_EQ(s.stats[2][kShipsInTransit], 0);
  // Nothing but 5 ships in transit: 5.5 in single precision.
  EXPECT_EQ(s.stats[3][kScore], 1.1f * 5);
  EXPECT_FLOAT_EQ(s.stats[3][kScore], 5.5f);
  EXPECT_EQ(ranking(s), (std::vector<int>{1, 2, 3}));
}

TEST(StandingsTest, ClearsEveryPlayerRowButRanksOnlyThePlayers) {
  GameState s = stateWithPlayers(2);
  s.planetCount = 2;
  s.planets[1] = Planet{0, 2, 40, 10, 10, 1, 1};
  for (int p = 1; p <= kMaxPlayers; ++p) {
    for (int column = 0; column < kStatColumns; ++column) s.stats[at(p)][at(column)] = 99;
  }
  computeStandings(s);
  EXPECT_EQ(s.stats[1][kScore], 0);
  EXPECT_EQ(s.stats[1][kFleetsInTransit], 0);
  EXPECT_EQ(ranking(s), (std::vector<int>{2, 1}));
  for (int column : {kPlanets, kShipsAtBase, kShipsInTransit, kScore, kFleetsInTransit}) {
    EXPECT_EQ(s.stats[5][at(column)], 0) << column;
  }
  // Row 5 lies past the two players, so no rank is written there and the old 99 stays. A reader of
  // the ranks must stop at playerCount.
  EXPECT_EQ(s.stats[5][kRankedPlayer], 99);
  EXPECT_EQ(s.stats[5][kRankedScore], 99);
}

}  // namespace
}  // namespace starwrest
