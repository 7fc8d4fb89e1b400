#include "computer/RivalView.h"

#include <gtest/gtest.h>

#include "support/SmallGalaxy.h"
#include "turn/FleetOrder.h"

namespace starwrest {
namespace {

// The seat, player 1, holds A at (1, 1) and has sent 5 ships from it in
// turn 1; player 2 holds B at (16, 16) and sent 12 from it. The neutral C
// lies next to A, the neutral D three squares from B: two resolutions, so
// B's ships can still land there.
SeatView seatOneInTurnTwo() {
  GameState state = initialGameState();
  testing::setUpGalaxy(state, 2, 4);
  testing::placePlanets(state, {{1, 1}, {16, 16}, {3, 1}, {16, 13}});
  state.turn = 2;
  state.planets[1].ships = 4;
  state.planets[2].shipsAtTurnStart = 20;
  SeatView view = seatView(state, 1);
  view.launches = {{2, 2, 1, 12, 40}};
  view.ownLaunches = {{1, 1, 1, 5, 40}};
  return view;
}

TEST(RivalView, ShowsWhatTheRivalsSeatShowsAsFarAsTheSeatCanTell) {
  const SeatView view = rivalView(seatOneInTurnTwo(), 2, playingStyle(ComputerLevel::normal));
  EXPECT_EQ(view.player, 2);
  EXPECT_EQ(view.planets[2].ships, 20) << "he sends from what the table shows";
  EXPECT_EQ(view.planets[1].ships, 0) << "the seat's ships now are its own to know";
  EXPECT_EQ(view.launches, (std::vector<SeenLaunch>{{1, 1, 1, 5, 40}})) << "he saw the seat's launch";
  EXPECT_EQ(view.ownLaunches, (std::vector<SeenLaunch>{{2, 2, 1, 12, 40}}));
  // The normal level takes D, which 12 ships take, rather than C, ten
  // resolutions away.
  const std::vector<OwnFleet> heading{{4, 12, 40, fleetDistance(16, 16, 16, 13) - 2}};
  EXPECT_EQ(view.fleets, heading);
}

// His fleet heads for D, so the normal level sends from B at C, which it
// reckons to hold seven ships: ten take it, and it sends half as many again.
// The five left are too few to move.
TEST(RivalView, ForeseesTheShipsTheStyleSendsFromEachOfHisPlanets) {
  const auto sent = foreseenSends(seatOneInTurnTwo(), 2, playingStyle(ComputerLevel::normal));
  EXPECT_EQ(sent[2], 15);
  for (const int p : {1, 3, 4}) EXPECT_EQ(sent[static_cast<std::size_t>(p)], 0) << p;
}

}  // namespace
}  // namespace starwrest
