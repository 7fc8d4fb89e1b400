#include "computer/SeatView.h"

#include <gtest/gtest.h>

#include "computer/ComputerOrders.h"
#include "support/SmallGalaxy.h"

namespace starwrest {
namespace {

// Player 2 holds B and F; player 1 holds A and E; C and D are neutral. Each
// side has a fleet in flight.
GameState middleGame() {
  GameState state = initialGameState();
  testing::setUpGalaxy(state, 2, 8);
  state.turn = 6;
  state.planets[5] = Planet{25, 1, 44, 17, 7, 5, 3};
  state.planets[6] = Planet{14, 2, 30, 9, 4, 8, 4};
  state.planets[2].ships = 60;
  state.planets[2].shipsAtTurnStart = 60;
  state.fleetCount = 2;
  state.fleets[1] = Fleet{3, 1, 12, 40, 5.3f};
  state.fleets[2] = Fleet{4, 2, 20, 40, 1.2f};
  return state;
}

TEST(SeatView, HoldsWhatTheSeatShowsAndNothingElse) {
  const GameState state = middleGame();
  const SeatView view = seatView(state, 2);
  EXPECT_EQ(view.player, 2);
  EXPECT_EQ(view.turn, 6);
  // An enemy planet: the table's figures, not the ships there now.
  EXPECT_EQ(view.planets[5], (SeenPlanet{1, 5, 3, 25, 7, 44, 0}));
  // An own planet: the ships there now too.
  EXPECT_EQ(view.planets[6], (SeenPlanet{2, 8, 4, 14, 4, 30, 9}));
  // A neutral planet: where it lies, nothing more.
  EXPECT_EQ(view.planets[3], (SeenPlanet{0, 3, 1, 0, 0, 0, 0}));
  ASSERT_EQ(view.fleets.size(), 1u);
  EXPECT_EQ(view.fleets[0], (OwnFleet{4, 20, 40, 1.2f}));
}

TEST(SeatView, HiddenFiguresChangeNeitherTheViewNorTheOrders) {
  const GameState state = middleGame();
  GameState hidden = state;
  hidden.planets[3].ships = 1;                 // a neutral planet's ships,
  hidden.planets[4].killPercent = 80;          // kill percentage
  hidden.planets[4].production = 0;            // and production;
  hidden.planets[5].ships = 0;                 // an enemy planet emptied by this turn's orders;
  hidden.fleets[1] = Fleet{2, 1, 90, 80, 0.5f};  // the enemy's fleets
  hidden.fleetCount = 3;
  hidden.fleets[3] = Fleet{6, 1, 50, 40, -0.0001f};
  ASSERT_EQ(seatView(hidden, 2), seatView(state, 2));
  for (const ComputerLevel level : {ComputerLevel::easy, ComputerLevel::normal, ComputerLevel::hard}) {
    RandomSource a(11);
    RandomSource b(11);
    EXPECT_EQ(decideOrders(seatView(hidden, 2), level, a), decideOrders(seatView(state, 2), level, b));
  }
  GameState shown = state;
  shown.planets[5].shipsAtTurnStart = 3;
  EXPECT_NE(seatView(shown, 2), seatView(state, 2));
}

}  // namespace
}  // namespace starwrest
