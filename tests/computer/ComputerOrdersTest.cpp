#include "computer/ComputerOrders.h"

#include <gtest/gtest.h>

#include "core/Game.h"
#include "resolution/Standings.h"
#include "resolution/TurnResolution.h"
#include "support/SmallGalaxy.h"
#include "support/TestGame.h"
#include "turn/FleetOrder.h"

namespace starwrest {
namespace {

constexpr ComputerLevel kLevels[] = {ComputerLevel::easy, ComputerLevel::normal, ComputerLevel::hard};

// A front end that answers every report of a resolution at once.
class Reports : public HeadlessFrontend {
 public:
  std::optional<Key> readKey(Nanoseconds) override { return Key(" "); }
};

// Two computers of every pairing of levels play a scattered galaxy; every
// order they give must pass the command line's checks.
TEST(ComputerOrders, EveryOrderPassesTheChecksOfATypedOrder) {
  for (const ComputerLevel first : kLevels) {
    for (const ComputerLevel second : kLevels) {
      testing::TestGame<Reports> test(5);
      GameState& state = test.game.state;
      testing::setUpGalaxy(state, 2, 30);
      for (int p = 1; p <= 30; ++p) {
        Planet& planet = state.planets[static_cast<std::size_t>(p)];
        state.occupancyGrid[static_cast<std::size_t>(planet.mapX)][static_cast<std::size_t>(planet.mapY)] = 0;
        planet.mapX = 1 + (p * 7) % 16;
        planet.mapY = 1 + (p * 5 + p / 16) % 16;
      }
      RandomSource random(9);
      int orders = 0;
      for (state.turn = 1; state.turn <= 20; ++state.turn) {
        computeStandings(state);
        for (int player = 1; player <= 2; ++player) {
          if (state.stats[static_cast<std::size_t>(player)][kScore] == 0) continue;
          const ComputerLevel level = player == 1 ? first : second;
          for (const ComputerOrder& o : decideOrders(seatView(state, player), level, random)) {
            ASSERT_TRUE(sendFleet(test.game, player, o.source, o.destination, o.ships))
                << "turn " << state.turn << " player " << player << ": " << o.source << " to " << o.destination
                << ", " << o.ships << " ships";
            ++orders;
          }
        }
        resolveTurn(test.game);
      }
      EXPECT_GT(orders, 20);
    }
  }
}

// Player 2's home B stands next to a neutral planet C and far from A.
GameState openingGalaxy() {
  GameState state = initialGameState();
  testing::setUpGalaxy(state, 2, 3);
  state.planets[1].mapX = 1;
  state.planets[1].mapY = 1;
  state.planets[2].mapX = 15;
  state.planets[2].mapY = 15;
  state.planets[3].mapX = 16;
  state.planets[3].mapY = 15;
  state.planets[2].ships = 20;
  state.planets[2].shipsAtTurnStart = 20;
  return state;
}

TEST(ComputerOrders, NormalAndHardTakeTheNearNeutralPlanet) {
  for (const ComputerLevel level : {ComputerLevel::normal, ComputerLevel::hard}) {
    RandomSource random(1);
    const std::vector<ComputerOrder> orders = decideOrders(seatView(openingGalaxy(), 2), level, random);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].source, 2);
    EXPECT_EQ(orders[0].destination, 3);
    EXPECT_GE(orders[0].ships, 10) << "enough for the most a neutral planet holds at its weakest kill";
  }
}

// Ships that leave B, with A's 60 ships at (13, 15) or in the far corner.
int shipsSentFromB(ComputerLevel level, bool neighbourNear) {
  GameState state = openingGalaxy();
  state.planets[1].mapX = neighbourNear ? 13 : 1;
  state.planets[1].mapY = neighbourNear ? 15 : 1;
  state.planets[1].shipsAtTurnStart = 60;
  state.planets[2].ships = 50;
  state.planets[2].shipsAtTurnStart = 50;
  RandomSource random(1);
  int sent = 0;
  for (const ComputerOrder& o : decideOrders(seatView(state, 2), level, random)) sent += o.ships;
  return sent;
}

TEST(ComputerOrders, HardKeepsShipsAtHomeAgainstAStrongNeighbour) {
  const int nearSent = shipsSentFromB(ComputerLevel::hard, true);
  EXPECT_GT(nearSent, 0) << "it still takes the neutral planet";
  EXPECT_GE(50 - nearSent, 20) << "A could strike within the turn";
  EXPECT_GT(shipsSentFromB(ComputerLevel::hard, false), nearSent);
  EXPECT_GT(shipsSentFromB(ComputerLevel::normal, true), nearSent) << "normal keeps no reserve";
}

TEST(ComputerOrders, EasyLaunchesOneFleetATurnHardMany) {
  GameState state = initialGameState();
  testing::setUpGalaxy(state, 2, 20);
  for (int p = 3; p <= 8; ++p) {
    state.planets[static_cast<std::size_t>(p)].owner = 2;
    state.planets[static_cast<std::size_t>(p)].ships = 40;
  }
  RandomSource random(3);
  EXPECT_EQ(decideOrders(seatView(state, 2), ComputerLevel::easy, random).size(), 1u);
  EXPECT_GT(decideOrders(seatView(state, 2), ComputerLevel::hard, random).size(), 1u);
}

}  // namespace
}  // namespace starwrest
