/*
 * Checks the order of the fleet table, the distance given to a new fleet, and the two ways of
 * launching one. The insertion tests work on a bare game state: they fill rows, insert one marked
 * fleet and compare the table as (distance, ships) pairs. The other tests use a galaxy of 2
 * players and 40 planets, where one launch path is called directly and the other must turn bad
 * orders away without touching the state.
 */
#include "turn/FleetOrder.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/SmallGalaxy.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

// Fills rows 1.. with fleets of the given distances; `ships` tells them apart.
void fillFleets(GameState& state, const std::vector<float>& distances) {
  // Takes the distances as they come, without sorting, so callers pass them largest first. The
  // ship count equals the row: {10, 5, 3} gives the fleet at distance 5 two ships.
  state.fleetCount = 0;
  for (const float d : distances) {
    ++state.fleetCount;
    state.fleets[static_cast<std::size_t>(state.fleetCount)] = Fleet{.ships = state.fleetCount, .distanceLeft = d};
  }
}

// (distance, ships) of rows 1..fleetCount.
std::vector<std::pair<float, int>> rows(const GameState& state) {
  std::vector<std::pair<float, int>> result;
  for (int row = 1; row <= state.fleetCount; ++row) {
    const Fleet& f = state.fleets[static_cast<std::size_t>(row)];
    result.emplace_back(f.distanceLeft, f.ships);
  }
  return result;
}

// Ship count that marks the inserted fleet; the short tables number their own fleets from 1 and
// stay far below it.
constexpr int kNew = 99;

TEST(InsertFleet, GoesAheadOfEqualDistances) {
  GameState state = initialGameState();
  fillFleets(state, {10, 5, 3});
  // The new 5 takes row 2, and the old one, known by its 2 ships, moves down to row 3.
  insertFleet(state, Fleet{.ships = kNew, .distanceLeft = 5});
  EXPECT_EQ(rows(state), (std::vector<std::pair<float, int>>{{10, 1}, {5, kNew}, {5, 2}, {3, 3}}));
}

TEST(InsertFleet, OwnPlanetFleetAfterEveryNonNegative) {
  GameState state = initialGameState();
  fillFleets(state, {4, 0.9999f, 0, -0.0001f});
  insertFleet(state, Fleet{.ships = kNew, .distanceLeft = -0.0001f});
  EXPECT_EQ(rows(state),
            (std::vector<std::pair<float, int>>{{4, 1}, {0.9999f, 2}, {0, 3}, {-0.0001f, kNew}, {-0.0001f, 4}}));
}

TEST(InsertFleet, SmallestGoesToTheEnd) {
  GameState state = initialGameState();
  fillFleets(state, {9, 8});
  // Rows 3 and 4 lie past the count of 2. The insertion may overwrite row 3, but it must not take
  // these leftovers for fleets, although their distances are larger.
  state.fleets[3] = Fleet{.ships = 50, .distanceLeft = 50};
  state.fleets[4] = Fleet{.ships = 51, .distanceLeft = 51};
  insertFleet(state, Fleet{.ships = kNew, .distanceLeft = 1});
  EXPECT_EQ(rows(state), (std::vector<std::pair<float, int>>{{9, 1}, {8, 2}, {1, kNew}}));
  EXPECT_EQ(state.fleets[4].ships, 51);  // rows beyond the table are left alone
  // Row 0 holds no fleet: its sentinel distance has to survive the insertion.
  EXPECT_FLOAT_EQ(state.fleets[0].distanceLeft, kFleetSentinelDistance);
}

TEST(InsertFleet, FirstFleetGoesToRowOneWhateverStaleRowsHold) {
  for (const float stale : {20.0f, 0.5f}) {
    GameState state = initialGameState();
    // The stale distances lie on either side of the new 7, so a search that looked past the count
    // would go wrong for one of them.
    for (int row = 1; row <= 5; ++row) state.fleets[static_cast<std::size_t>(row)] = Fleet{.ships = row, .distanceLeft = stale};
    insertFleet(state, Fleet{.ships = kNew, .distanceLeft = 7});
    EXPECT_EQ(rows(state), (std::vector<std::pair<float, int>>{{7, kNew}})) << stale;
    EXPECT_EQ(state.fleets[2].ships, 2) << stale;
  }
}

TEST(InsertFleet, FillsTheLastRow) {
  GameState state = initialGameState();
  std::vector<float> distances(kMaxFleets - 1, 3.0f);
  fillFleets(state, distances);
  insertFleet(state, Fleet{.ships = kNew, .distanceLeft = 2});
  EXPECT_EQ(state.fleetCount, kMaxFleets);
  EXPECT_EQ(state.fleets[kMaxFleets].ships, kNew);
}

class FleetOrderTest : public ::testing::Test, protected testing::TestGame<> {
 protected:
  FleetOrderTest() : TestGame(1) { testing::setUpGalaxy(game.state, 2, 40); }
};

TEST_F(FleetOrderTest, DistanceIsMapDistanceLessOneTenThousandth) {
  // Planet 1 is at (1, 1), planet 2 at (2, 1), planet 4 at (4, 1), planet 21 at (5, 2).
  EXPECT_EQ(fleetDistance(game.state, 1, 2), 0.9999f);
  EXPECT_EQ(fleetDistance(game.state, 2, 1), 0.9999f);
  EXPECT_EQ(fleetDistance(game.state, 1, 1), -0.0001f);
  EXPECT_EQ(fleetDistance(game.state, 1, 4), 2.9999f);
  // From (1, 1) to (5, 2) is the square root of 17, 4.1231056, less 0.0001.
  EXPECT_FLOAT_EQ(fleetDistance(game.state, 1, 21), 4.1230056f);
}

TEST_F(FleetOrderTest, LaunchTakesShipsAndCopiesKillPercent) {
  game.state.planets[1].killPercent = 44;
  launchFleet(game, 1, 1, 4, 6);
  // Changed after the launch to show that the fleet keeps the 44 it left with.
  game.state.planets[1].killPercent = 10;
  EXPECT_EQ(game.state.planets[1].ships, 4);
  ASSERT_EQ(game.state.fleetCount, 1);
  const Fleet& fleet = game.state.fleets[1];
  EXPECT_EQ(fleet.destination, 4);
  EXPECT_EQ(fleet.owner, 1);
  EXPECT_EQ(fleet.ships, 6);
  EXPECT_EQ(fleet.killPercent, 44);
  EXPECT_EQ(fleet.distanceLeft, 2.9999f);
}

TEST_F(FleetOrderTest, SendFleetRefusesWhatTheCommandLineRefuses) {
  struct Order {
    int player, source, destination, ships;
    bool sent;
  };
  const Order orders[] = {
      {1, 1, 40, 10, true},   // all ships, to the last planet
      {1, 1, 1, 3, true},     // to its own source
      {1, 2, 3, 1, false},    // another player's planet
      {1, 3, 4, 1, false},    // a neutral planet
      {1, 0, 4, 1, false},    // no planet
      {1, 41, 4, 1, false},   // beyond the galaxy
      {1, 1, 0, 1, false},
      {1, 1, 41, 1, false},
      {1, 1, 4, 0, false},    // no ships
      {1, 1, 4, 11, false},   // more than the planet holds
  };
  for (const Order& o : orders) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<int>{o.player, o.source, o.destination, o.ships}));
    // Inside the fixture this name means TestGame<>. A new game for each order keeps the first
    // row, which sends all 10 ships, from spoiling the later ones.
    TestGame test(1);
    testing::setUpGalaxy(test.game.state, 2, 40);
    const GameState before = test.game.state;
    EXPECT_EQ(sendFleet(test.game, o.player, o.source, o.destination, o.ships), o.sent);
    EXPECT_EQ(test.game.state.fleetCount, o.sent ? 1 : 0);
    if (!o.sent) {
      EXPECT_EQ(test.game.state, before);
    }
  }
  // With the table full, an order that is otherwise valid fails and the planet keeps its ships.
  std::vector<float> full(kMaxFleets, 3.0f);
  fillFleets(game.state, full);
  EXPECT_FALSE(sendFleet(game, 1, 1, 4, 1));
  EXPECT_EQ(game.state.planets[1].ships, 10);
}

}  // namespace
}  // namespace starwrest
