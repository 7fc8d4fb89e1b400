#include "computer/Forecast.h"

#include <gtest/gtest.h>

#include "support/SmallGalaxy.h"

namespace starwrest {
namespace {

// The seat, player 2, holds B with 16 ships next to player 1's A, which
// shows 30 unless told, in turn 19 of 20; the table of turn 18 was noted.
SeatView duel(int shownOnA = 30) {
  GameState state = initialGameState();
  testing::setUpGalaxy(state, 2, 2);
  state.turn = 19;
  state.planets[1].shipsAtTurnStart = shownOnA;
  state.planets[2].ships = 16;
  state.planets[2].shipsAtTurnStart = 16;
  SeatView view = seatView(state, 2);
  view.earlierTurn = 18;
  view.earlier = shownTable(view);
  return view;
}

constexpr std::array<double, kMaxPlayers + 1> kNobodyKeeps{};

// A player who keeps nothing sends all 30 at B, the 22 that take it and
// more: B falls with about 16.6 ships left (30 less 16 x 16 x 63 over
// 30 x 40) and both planets produce 10. Each planet scores 30, its ships, 60
// for production, 40 for kill and 10 for the last turn's production.
TEST(Forecast, PlaysTheNextResolutionOfADuel) {
  const SeatView view = duel();
  const Forecast forecast(view, kNobodyKeeps);
  const double heldA = 30 + 10 + 60 + 40 + 10;
  const double takenB = 30 + (30 - 16.0 * 16 * 63 / (30 * 40) + 10) + 60 + 40 + 10;
  EXPECT_NEAR(forecast.margin({}, 1), -(heldA + takenB), 1e-9) << "B waits and falls";
  // B's 16 land on A, which the strike emptied, as the 30 land on empty B.
  const std::vector<ComputerOrder> back = forecast.counterstrikes({});
  ASSERT_EQ(back, (std::vector<ComputerOrder>{{2, 1, 16}}));
  const double ownA = 30 + 26 + 60 + 40 + 10;
  const double theirB = 30 + 40 + 60 + 40 + 10;
  EXPECT_NEAR(forecast.margin(back, 1), ownA - theirB, 1e-9) << "the homes change hands";
}

// Twice the 22 ships B needs is less than 60: a player who keeps nothing
// still empties A, and B's 16 take it as they take it from 30.
TEST(Forecast, APlayerWhoKeepsNothingSendsEveryShip) {
  for (const int shownOnA : {30, 60}) {
    const SeatView view = duel(shownOnA);
    const Forecast forecast(view, kNobodyKeeps);
    const std::vector<ComputerOrder> back = forecast.counterstrikes({});
    ASSERT_EQ(back, (std::vector<ComputerOrder>{{2, 1, 16}})) << shownOnA;
    const double ownA = 30 + 26 + 60 + 40 + 10;
    const double theirB = 30 + (shownOnA + 10) + 60 + 40 + 10;
    EXPECT_NEAR(forecast.margin(back, 1), ownA - theirB, 1e-9) << shownOnA;
  }
}

// Orders foreseen for a player take the place of the rule: foreseen to send
// nothing, he leaves B its 16 ships, and both planets produce.
TEST(Forecast, PlaysTheOrdersItForeseesInsteadOfTheRule) {
  ForeseenOrders foreseen;
  foreseen[1] = std::vector<ComputerOrder>{};
  const SeatView view = duel();
  const Forecast forecast(view, kNobodyKeeps, foreseen);
  const double ownB = 30 + 26 + 60 + 40 + 10;
  const double heldA = 30 + 40 + 60 + 40 + 10;
  EXPECT_NEAR(forecast.margin({}, 1), ownB - heldA, 1e-9);
  EXPECT_TRUE(forecast.counterstrikes({}).empty()) << "nothing takes B";
}

// A player seen emptying his planets sends all of A's 30 ships at B, its
// nearest planet, only once they are more than his send ratio times B's 16:
// then B falls as above, else both planets keep theirs and produce.
TEST(Forecast, PlaysAPlayerWhoEmptiesHisPlanetsByHisSendRatio) {
  struct Case {
    const char* what;
    std::optional<double> ratio;
    bool falls;
  };
  const Case cases[] = {
      {"30 ships are more than 1.5 times 16", 1.5, true},
      {"30 ships are fewer than twice 16", 2.0, false},
      {"no ratio seen: 30 ships are more than 1.25 times 16", std::nullopt, true},
  };
  for (const Case& c : cases) {
    SeatView view = duel();
    view.emptyingShare[1] = 1.0;
    view.nearestSendRatio[1] = c.ratio;
    const Forecast forecast(view, kNobodyKeeps);
    const double heldA = 30 + 10 + 60 + 40 + 10;
    const double takenB = 30 + (30 - 16.0 * 16 * 63 / (30 * 40) + 10) + 60 + 40 + 10;
    const double ownB = 30 + 26 + 60 + 40 + 10;
    const double keptA = 30 + 40 + 60 + 40 + 10;
    EXPECT_NEAR(forecast.margin({}, 1), c.falls ? -(heldA + takenB) : ownB - keptA, 1e-9) << c.what;
  }
}

TEST(Forecast, StrikesBackAndStrikesEmptiedPlanetsOnlyAgainstPlayersWhoKeepNothing) {
  struct Case {
    const char* what;
    double keepsOfA;
    std::vector<ComputerOrder> orders;
    std::vector<ComputerOrder> back;
    std::vector<ComputerOrder> emptied;
  };
  const Case cases[] = {
      {"A sends everything at B", 0, {}, {{2, 1, 16}}, {{2, 1, 16}}},
      {"B's own strike gives way to all its ships", 0, {{2, 1, 10}}, {{2, 1, 16}}, {{2, 1, 10}, {2, 1, 6}}},
      {"A keeps everything at home", 1, {}, {}, {}},
      // Half of A's 30 cannot take B: nothing falls and nothing empties.
      {"A keeps half", 0.5, {}, {}, {}},
  };
  for (const Case& c : cases) {
    std::array<double, kMaxPlayers + 1> keeps{};
    keeps[1] = c.keepsOfA;
    const SeatView view = duel();
    const Forecast forecast(view, keeps);
    EXPECT_EQ(forecast.counterstrikes(c.orders), c.back) << c.what;
    EXPECT_EQ(forecast.strikesOnEmptied(c.orders), c.emptied) << c.what;
  }
}

// Player 1's A at (1, 1) sent 15 ships in turn 4 that land on the seat's B
// at (4, 1) in this resolution, turn 5; the neutral C lies next to B. B's
// 20 ships hold against the 15 if 13 or more stay.
TEST(Forecast, HoldsAPlanetAgainstAPartStrikeItCanBeat) {
  GameState state = initialGameState();
  testing::setUpGalaxy(state, 2, 3);
  testing::placePlanets(state, {{1, 1}, {4, 1}, {5, 1}});
  state.turn = 5;
  state.planets[2].ships = 20;
  state.planets[2].shipsAtTurnStart = 20;
  SeatView view = seatView(state, 2);
  view.earlierTurn = 4;
  view.earlier = shownTable(view);
  view.launches = {{.owner = 1, .source = 1, .turn = 4, .ships = 15, .killPercent = 40}};
  struct Case {
    const char* what;
    double keepsOfA;
    std::vector<ComputerOrder> orders;
    std::vector<ComputerOrder> held;
  };
  const Case cases[] = {
      {"B would fall to a player who keeps half", 0.5, {{2, 3, 14}}, {}},
      {"B holds anyway", 0.5, {{2, 3, 3}}, {{2, 3, 3}}},
      {"a player who keeps nothing is struck back instead", 0, {{2, 3, 14}}, {{2, 3, 14}}},
  };
  for (const Case& c : cases) {
    std::array<double, kMaxPlayers + 1> keeps{};
    keeps[1] = c.keepsOfA;
    const Forecast forecast(view, keeps);
    EXPECT_EQ(forecast.holdAgainstPartStrikes(c.orders), c.held) << c.what;
  }
}

}  // namespace
}  // namespace starwrest
