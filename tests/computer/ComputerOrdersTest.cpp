#include "computer/ComputerOrders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "computer/FleetWatch.h"
#include "computer/SeatOrders.h"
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

// Two computers of every pairing of levels play a scattered galaxy, seeing
// what their seats show and what they noted; every order they give must pass
// the command line's checks.
TEST(ComputerOrders, EveryOrderPassesTheChecksOfATypedOrder) {
  for (const ComputerLevel first : kLevels) {
    for (const ComputerLevel second : kLevels) {
      testing::TestGame<Reports> test(5);
      GameState& state = test.game.state;
      testing::setUpGalaxy(state, 2, 30);
      std::vector<std::array<int, 2>> cells;
      for (int p = 1; p <= 30; ++p) cells.push_back({1 + (p * 7) % 16, 1 + (p * 5 + p / 16) % 16});
      testing::placePlanets(state, cells);
      RandomSource random(9);
      FleetWatch watch;
      int fleets = 0;
      for (state.turn = 1; state.turn <= 20; ++state.turn) {
        computeStandings(state);
        for (int player = 1; player <= 2; ++player) {
          if (state.stats[static_cast<std::size_t>(player)][kScore] == 0) continue;
          const int before = state.fleetCount;
          const OrderRoutine level = levelRoutine(player == 1 ? first : second);
          for (const ComputerOrder& o : playSeat(test.game, watch, random, player, level)) {
            ADD_FAILURE() << "turn " << state.turn << " player " << player << ": " << o.source << " to "
                          << o.destination << ", " << o.ships << " ships refused";
          }
          fleets += state.fleetCount - before;
        }
        resolveTurn(test.game);
      }
      EXPECT_GT(fleets, 20);
    }
  }
}

// Player 2's home B stands next to a neutral planet C and far from A.
GameState openingGalaxy() {
  GameState state = initialGameState();
  testing::setUpGalaxy(state, 2, 3);
  testing::placePlanets(state, {{1, 1}, {15, 15}, {16, 15}});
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

// B in the corner holds 8 ships, too few to take anything; its own planet D
// lies two resolutions nearer to the neutral C and the rival home A.
GameState idleShipsGalaxy() {
  GameState state = initialGameState();
  testing::setUpGalaxy(state, 2, 4);
  testing::placePlanets(state, {{1, 1}, {16, 16}, {8, 8}, {14, 14}});
  state.planets[2].ships = 8;
  state.planets[2].shipsAtTurnStart = 8;
  state.planets[4].owner = 2;
  state.planets[4].ships = 0;
  state.planets[4].shipsAtTurnStart = 0;
  return state;
}

TEST(ComputerOrders, NormalAndHardMoveIdleShipsTowardsThePlanetsToTake) {
  for (const ComputerLevel level : {ComputerLevel::normal, ComputerLevel::hard}) {
    RandomSource random(1);
    const std::vector<ComputerOrder> orders = decideOrders(seatView(idleShipsGalaxy(), 2), level, random);
    EXPECT_EQ(orders, (std::vector<ComputerOrder>{{2, 4, 8}}));
  }
}

// In turn 10, five ships that left A in turn 1 may land on the empty D now;
// ships B sends there would land in the next resolution.
TEST(ComputerOrders, NormalMovesIdleShipsOnlyWhereNoLaunchSeenCanTakeThemFirst) {
  GameState state = idleShipsGalaxy();
  state.turn = 10;
  struct Case {
    const char* what;
    ComputerLevel level;
    int launchTurn;
    std::vector<ComputerOrder> orders;
  };
  const Case cases[] = {
      {"normal, D may fall first", ComputerLevel::normal, 1, {}},
      {"normal, D may fall a resolution later", ComputerLevel::normal, 3, {{2, 4, 8}}},
      {"hard moves on", ComputerLevel::hard, 1, {{2, 4, 8}}},
  };
  for (const Case& c : cases) {
    SeatView view = seatView(state, 2);
    view.launches = {{.owner = 1, .source = 1, .turn = c.launchTurn, .ships = 5, .killPercent = 40}};
    RandomSource random(1);
    EXPECT_EQ(decideOrders(view, c.level, random), c.orders) << c.what;
  }
}

// B's 8 idle ships and its own empty D next to it, no nearer to the planets
// to take: a fleet fights with the kill percentage of the planet it leaves.
TEST(ComputerOrders, HardMovesIdleShipsWhereTheyStrikeHarder) {
  GameState state = idleShipsGalaxy();
  testing::placePlanets(state, {{1, 1}, {16, 16}, {8, 8}, {16, 15}});
  struct Case {
    const char* what;
    ComputerLevel level;
    int killOfB;
    int killOfD;
    std::vector<ComputerOrder> orders;
  };
  const Case cases[] = {
      {"hard, twice the kill", ComputerLevel::hard, 20, 40, {{2, 4, 8}}},
      {"hard, half as much again", ComputerLevel::hard, 30, 45, {{2, 4, 8}}},
      {"hard, a third more", ComputerLevel::hard, 30, 40, {}},
      {"hard, a weaker planet", ComputerLevel::hard, 40, 20, {}},
      {"normal only moves towards the planets to take", ComputerLevel::normal, 20, 40, {}},
  };
  for (const Case& c : cases) {
    state.planets[2].killPercent = c.killOfB;
    state.planets[4].killPercent = c.killOfD;
    RandomSource random(1);
    EXPECT_EQ(decideOrders(seatView(state, 2), c.level, random), c.orders) << c.what;
  }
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

// The level's plan, before hard's forecast weighs changes to it.
PlayingStyle planOnly(ComputerLevel level) {
  PlayingStyle style = playingStyle(level);
  style.lookAhead = 0;
  return style;
}

// Two players in turn 3: A shows 30 ships, player 2's home B next to it
// holds these.
GameState nextToAInTurnThree(int shipsOnB) {
  GameState state = initialGameState();
  testing::setUpGalaxy(state, 2, 2);
  state.turn = 3;
  state.planets[1].shipsAtTurnStart = 30;
  state.planets[2].ships = shipsOnB;
  return state;
}

// Player 2's view, with a table of the turn before in which A showed these
// ships.
SeatView viewWithLastTable(const GameState& state, int shownOnA) {
  SeatView view = seatView(state, 2);
  view.earlierTurn = state.turn - 1;
  view.earlier = shownTable(view);
  view.earlier[1].shipsAtTurnStart = shownOnA;
  return view;
}

bool strikesA(const std::vector<ComputerOrder>& orders) {
  return std::any_of(orders.begin(), orders.end(), [](const ComputerOrder& o) { return o.destination == 1; });
}

// Player 2's home B with 20 ships lies one resolution from A, which shows 30
// ships: too many for 20 if they all stay, few enough if A keeps a third.
// What A showed the turn before tells whether it plans to strike.
TEST(ComputerOrders, HardStrikesAPlanetThatSentItsShipsAwayLastTurn) {
  const GameState state = nextToAInTurnThree(20);
  struct Case {
    const char* what;
    ComputerLevel level;
    int earlierTurn;
    int shownBefore;
    bool strikes;
  };
  const Case cases[] = {
      {"kept its ships", ComputerLevel::hard, 2, 20, false},
      {"sent most away", ComputerLevel::hard, 2, 100, true},
      {"no table of last turn", ComputerLevel::hard, 0, 20, true},
      {"a table older than last turn", ComputerLevel::hard, 1, 20, true},
      {"normal reckons with all it shows", ComputerLevel::normal, 2, 100, false},
  };
  for (const Case& c : cases) {
    SeatView view = viewWithLastTable(state, c.shownBefore);
    view.earlierTurn = c.earlierTurn;
    RandomSource random(1);
    EXPECT_EQ(strikesA(decideOrders(view, planOnly(c.level), random)), c.strikes) << c.what;
  }
}

// Player 2's B holds 20 ships one resolution from A, which shows 30 and
// kept all of them the turn before; the neutral C lies nearer to A. A player
// seen emptying his planets sends A's 30 at C, which they take, and leaves
// A for B's 20; if a report showed C holding 60, A keeps them.
TEST(ComputerOrders, HardStrikesAPlanetWhoseShipsLeaveForTheirNearestTarget) {
  GameState state = initialGameState();
  testing::setUpGalaxy(state, 2, 3);
  state.turn = 3;
  testing::placePlanets(state, {{1, 1}, {2, 2}, {1, 2}});
  state.planets[1].shipsAtTurnStart = 30;
  state.planets[2].ships = 20;
  struct Case {
    const char* what;
    ComputerLevel level;
    double emptyingShare;
    std::optional<int> reportOnC;
    bool strikes;
  };
  const Case cases[] = {
      {"A's ships take C", ComputerLevel::hard, 1, std::nullopt, true},
      {"C holds 60", ComputerLevel::hard, 1, 60, false},
      {"A's owner seen keeping ships", ComputerLevel::hard, 0.4, std::nullopt, false},
      {"normal reckons with all A shows", ComputerLevel::normal, 1, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SeatView view = viewWithLastTable(state, 20);
    view.emptyingShare[1] = c.emptyingShare;
    view.neutralShips[3] = c.reportOnC;
    RandomSource random(1);
    EXPECT_EQ(strikesA(decideOrders(view, planOnly(c.level), random)), c.strikes) << c.what;
  }
}

// Player 2's B holds 16 ships next to A, which shows 30 in turn 3 and kept
// all its ships the turn before. 30 take B; but a player who empties his
// planets when he strikes leaves A empty for B's 16.
TEST(ComputerOrders, HardStrikesBackAtAPlayerSeenEmptyingHisPlanets) {
  GameState state = nextToAInTurnThree(16);
  state.planets[2].shipsAtTurnStart = 16;
  struct Case {
    const char* what;
    ComputerLevel level;
    double emptyingShare;
    std::vector<ComputerOrder> orders;
  };
  const Case cases[] = {
      {"seen emptying his planets", ComputerLevel::hard, 1, {{2, 1, 16}}},
      {"seen emptying half of them", ComputerLevel::hard, 0.5, {{2, 1, 16}}},
      {"seen keeping some ships", ComputerLevel::hard, 0.4, {}},
      {"normal does not look ahead", ComputerLevel::normal, 1, {}},
  };
  for (const Case& c : cases) {
    SeatView view = viewWithLastTable(state, 20);
    view.emptyingShare[1] = c.emptyingShare;
    RandomSource random(1);
    EXPECT_EQ(decideOrders(view, c.level, random), c.orders) << c.what;
  }
}

// As above, A kept all its ships the turn before: reckoned to keep its 30,
// it is too strong for B's 20. But the normal level sends all 30 at B,
// which shows 10: a player seen to play like it leaves A empty, and hard
// strikes there.
TEST(ComputerOrders, HardStrikesAPlanetItForeseesARivalEmptying) {
  const GameState state = nextToAInTurnThree(20);
  struct Case {
    const char* what;
    std::optional<double> likeness;
    std::vector<ComputerOrder> orders;
  };
  const Case cases[] = {
      {"plays like the normal level", 0.95, {{2, 1, 20}}},
      {"plays otherwise", 0.5, {}},
      {"nothing noted yet", std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SeatView view = viewWithLastTable(state, 20);
    view.likeness[1] = c.likeness;
    RandomSource random(1);
    EXPECT_EQ(decideOrders(view, ComputerLevel::hard, random), c.orders) << c.what;
  }
}

// B holds 20 ships next to the neutral C, in turn 10 of 20. Fifteen ships
// that left A in turn 1 land on B in resolution 10 if they head there, on C
// in resolution 11: one chance in two that they come now.
TEST(ComputerOrders, NormalAndHardHoldShipsAgainstALaunchThatMayLandNow) {
  GameState state = openingGalaxy();
  state.turn = 10;
  struct Case {
    const char* what;
    ComputerLevel level;
    int launchTurn;
    bool holds;
  };
  const Case cases[] = {
      {"normal, landing now", ComputerLevel::normal, 1, true},
      {"hard, landing now", ComputerLevel::hard, 1, true},
      {"normal, landing next resolution", ComputerLevel::normal, 2, false},
      {"easy does not watch", ComputerLevel::easy, 1, false},
  };
  for (const Case& c : cases) {
    SeatView view = seatView(state, 2);
    view.launches = {{1, 1, c.launchTurn, 15, 40}};
    RandomSource random(1);
    int sent = 0;
    for (const ComputerOrder& o : decideOrders(view, c.level, random)) sent += o.ships;
    // Fifteen attackers of kill 40 beat about 12 defenders of kill 63.
    EXPECT_EQ(sent <= 20 - 13, c.holds) << c.what << ": sent " << sent;
  }
}

// Player 2's home B in the corner holds 8 ships, too few for anything that
// lands in time: the neutral C lies far away, the rival home A shows 40 and
// showed 30 the turn before, so it keeps its ships. Player 2's empty D lies
// in another corner.
TEST(ComputerOrders, NormalAndHardSendSafeShipsPastTheEndInTheLastTurn) {
  GameState state = initialGameState();
  testing::setUpGalaxy(state, 2, 4);
  testing::placePlanets(state, {{1, 1}, {16, 16}, {8, 8}, {16, 1}});
  state.planets[1].shipsAtTurnStart = 40;
  state.planets[2].ships = 8;
  state.planets[2].shipsAtTurnStart = 8;
  state.planets[4].ships = 0;
  state.planets[4].shipsAtTurnStart = 0;
  struct Case {
    const char* what;
    int turn;
    int rivalX;
    int launchTurn;
    int ownerOfD;
    std::vector<ComputerOrder> orders;
  };
  const Case cases[] = {
      {"nothing can reach B", 20, 1, 0, 2, {{2, 4, 8}}},
      {"a turn is still to come", 19, 1, 0, 2, {}},
      {"A lies in reach of B", 20, 15, 0, 2, {}},
      {"ships seen leaving A may land on B now", 20, 1, 10, 2, {}},
      {"no other own planet to fly to", 20, 1, 0, 0, {}},
  };
  for (const ComputerLevel level : {ComputerLevel::normal, ComputerLevel::hard}) {
    for (const Case& c : cases) {
      state.turn = c.turn;
      state.planets[4].owner = c.ownerOfD;
      state.planets[1].mapX = c.rivalX;
      state.planets[1].mapY = c.rivalX;
      SeatView view = viewWithLastTable(state, 30);
      if (c.launchTurn != 0) view.launches = {{.owner = 1, .source = 1, .turn = c.launchTurn, .ships = 5, .killPercent = 40}};
      RandomSource random(1);
      EXPECT_EQ(decideOrders(view, level, random), c.orders) << c.what;
    }
  }
}

}  // namespace
}  // namespace starwrest
