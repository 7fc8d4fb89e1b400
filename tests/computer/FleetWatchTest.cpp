#include "computer/FleetWatch.h"

#include <gtest/gtest.h>

#include "support/SmallGalaxy.h"

namespace starwrest {
namespace {

// Player 1 holds A at (1, 1), player 2 holds B far away and keeps all it
// produces; the neutral planets lie one (C), two (D) and four (E)
// resolutions from A.
GameState lineGalaxy(int turn, int shownOnA) {
  GameState state = initialGameState();
  testing::setUpGalaxy(state, 2, 5);
  testing::placePlanets(state, {{1, 1}, {16, 16}, {3, 1}, {5, 1}, {9, 1}});
  state.turn = turn;
  state.planets[1].shipsAtTurnStart = shownOnA;
  state.planets[2].shipsAtTurnStart = 10 * turn;
  return state;
}

FleetWatch watchedFrom(int turn, int shownOnA) {
  FleetWatch watch;
  watchTurn(watch, seatView(lineGalaxy(turn, shownOnA), 2), {});
  return watch;
}

TEST(FleetWatch, NotesWhatLeftAPlanetBetweenTwoTables) {
  struct Case {
    const char* what;
    int shownNow;
    int ownerNow;
    std::vector<ArrivalReport> reports;
    std::vector<SeenLaunch> launches;
  };
  const Case cases[] = {
      {"shown and produced, less what it shows now", 12, 1, {}, {{1, 1, 1, 8, 40}}},
      {"it kept everything", 20, 1, {}, {}},
      {"an arrival found fewer there", 12, 1, {{2, 1, 3, 1, 4, 1, 2}}, {{1, 1, 1, 6, 40}}},
      // A reinforcement's report shows only the ships it brings: the figures
      // it does not show are nonsense here, and must not count.
      {"a reinforcement and all it kept", 25, 1, {{1, 1, 5, 1, 99, 1, 99}}, {}},
      {"a reinforcement, and fewer left than it brought", 22, 1, {{1, 1, 5, 1, 99, 1, 99}}, {{1, 1, 1, 3, 40}}},
      {"a reinforcement, then a battle", 12, 1, {{1, 1, 5, 1, 99, 1, 99}, {2, 1, 3, 1, 12, 1, 10}}, {{1, 1, 1, 3, 40}}},
      {"it changed hands without a report (a revolt)", 12, 2, {}, {}},
  };
  for (const Case& c : cases) {
    FleetWatch watch = watchedFrom(1, 10);
    GameState now = lineGalaxy(2, c.shownNow);
    now.planets[1].owner = c.ownerNow;
    watchTurn(watch, seatView(now, 2), c.reports);
    EXPECT_EQ(watch.launches, c.launches) << c.what;
  }
}

// The seat's view holds the other players' launches apart from its own. A
// second look in the same turn notes nothing again: the launch is made the
// seat's own for it.
TEST(FleetWatch, HandsTheSeatOthersLaunchesApartFromItsOwn) {
  FleetWatch watch;
  watchedSeatView(watch, lineGalaxy(1, 10), {}, 2);
  const SeatView seen = watchedSeatView(watch, lineGalaxy(2, 12), {}, 2);
  EXPECT_EQ(seen.launches, (std::vector<SeenLaunch>{{1, 1, 1, 8, 40}}));
  EXPECT_TRUE(seen.ownLaunches.empty());
  watch.launches.front().owner = 2;
  const SeatView own = watchedSeatView(watch, lineGalaxy(2, 12), {}, 2);
  EXPECT_TRUE(own.launches.empty());
  EXPECT_EQ(own.ownLaunches.size(), 1u);
}

// A showed 10 ships in turn 1. The strikes its battles of that resolution
// showed count against those 10, a player's on average; a strike on a
// neutral planet or on one that was not the defender's then does not.
TEST(FleetWatch, NotesHowBigEachPlayersStrikesWereAgainstWhatThePlanetShowed) {
  FleetWatch watch = watchedFrom(1, 10);
  const std::vector<ArrivalReport> reports = {
      {.owner = 2, .target = 1, .ships = 3, .defenderOwner = 1, .defendersBefore = 10, .holder = 1, .shipsAfter = 7},
      {.owner = 2, .target = 1, .ships = 5, .defenderOwner = 1, .defendersBefore = 7, .holder = 1, .shipsAfter = 4},
      {.owner = 2, .target = 3, .ships = 9, .defenderOwner = 0, .defendersBefore = 3, .holder = 2, .shipsAfter = 7},
      {.owner = 1, .target = 3, .ships = 6, .defenderOwner = 2, .defendersBefore = 7, .holder = 1, .shipsAfter = 2},
  };
  const SeatView view = watchedSeatView(watch, lineGalaxy(2, 14), reports, 1);
  EXPECT_EQ(view.strikeShare[2], 0.4) << "3 and 5 against 10";
  EXPECT_EQ(view.strikeShare[1], std::nullopt) << "C was neutral when the table showed it";
}

// A showed 10 ships in turn 1 and produces 10.
TEST(FleetWatch, NotesHowOftenAPlayersLaunchesTookEveryShipThePlanetShowed) {
  struct Case {
    const char* what;
    int shownNow;
    std::optional<double> share;
  };
  const Case cases[] = {
      {"no launch", 20, std::nullopt},
      {"two of the ten stayed", 12, 0.0},
      {"all ten left", 10, 1.0},
  };
  for (const Case& c : cases) {
    FleetWatch watch = watchedFrom(1, 10);
    const SeatView view = watchedSeatView(watch, lineGalaxy(2, c.shownNow), {}, 2);
    EXPECT_EQ(view.emptyingShare[1], c.share) << c.what;
    EXPECT_EQ(view.emptyingShare[2], std::nullopt) << c.what << ": B kept all it produced";
  }
}

// A's nearest planet is neutral C, counted as ten ships: A's 10 ships in
// turn 1 are once what C may hold. B keeps all it produces, 10 ships in
// turn 1 and 20 in turn 2 against its nearest planet, neutral E.
TEST(FleetWatch, NotesAtWhatRatioToTheNearestPlanetAPlayersPlanetsSendAll) {
  struct Case {
    const char* what;
    std::vector<int> shownOnA;
    std::vector<ArrivalReport> reports;
    std::optional<double> ratio;
  };
  const Case cases[] = {
      {"it sent every ship at once", {10, 10}, {}, 0.9},
      {"it kept all", {10, 20}, {}, 1.1},
      {"it sent a part", {10, 12}, {}, std::nullopt},
      {"a battle there hides what it did", {10, 10}, {{2, 1, 3, 1, 4, 1, 2}}, std::nullopt},
      {"kept all at once, sent all at twice", {10, 20, 10}, {}, 1.5},
  };
  for (const Case& c : cases) {
    FleetWatch watch;
    SeatView view;
    for (std::size_t t = 0; t < c.shownOnA.size(); ++t) {
      const int turn = static_cast<int>(t) + 1;
      view = watchedSeatView(watch, lineGalaxy(turn, c.shownOnA[t]), t == 1 ? c.reports : std::vector<ArrivalReport>{}, 2);
    }
    EXPECT_EQ(view.nearestSendRatio[1], c.ratio) << c.what;
    const double keptOnB = static_cast<double>(c.shownOnA.size() - 1);
    ASSERT_TRUE(view.nearestSendRatio[2]) << c.what;
    EXPECT_NEAR(*view.nearestSendRatio[2], 1.1 * keptOnB, 1e-9) << c.what << ": B kept all it produced";
  }
}

// In turn 1 the normal level sends all ten ships of A, and all ten of B;
// in turn 2 it sends from B's 20 again. B keeps everything it produces.
TEST(FleetWatch, NotesHowAlikeAPlayersLaunchesWereToWhatTheNormalLevelSends) {
  struct Case {
    const char* what;
    int shownNow;
    double likeness;
  };
  const Case cases[] = {
      {"all ten left", 10, 1.0},
      {"five of ten left: 5 apart of 15 sent", 15, 2.0 / 3},
      {"it kept everything", 20, 0.0},
  };
  for (const Case& c : cases) {
    FleetWatch watch = watchedFrom(1, 10);
    const SeatView view = watchedSeatView(watch, lineGalaxy(2, c.shownNow), {}, 2);
    EXPECT_EQ(watch.likeness[1].turns, 1) << c.what;
    EXPECT_NEAR(watch.likeness[1].sum, c.likeness, 1e-9) << c.what;
    EXPECT_FALSE(view.likeness[1]) << c.what << ": one turn may match by chance";
  }
  FleetWatch watch = watchedFrom(1, 10);
  EXPECT_FALSE(watchedSeatView(watch, lineGalaxy(2, 10), {}, 2).likeness[2]);
  EXPECT_EQ(watchedSeatView(watch, lineGalaxy(3, 10), {}, 2).likeness[2], 0.0) << "two turns of keeping all";

  FleetWatch loaded = watchedFrom(1, 10);
  watchTurn(loaded, seatView(lineGalaxy(5, 10), 2), {});
  EXPECT_EQ(loaded.likeness[1].turns, 0) << "no table of the turn before";
}

// 8 ships left A in turn 1. Ships from A land on D in resolution 2, so
// what the reports of resolution 2 showed there decides.
TEST(FleetWatch, CrossesOffWhatTheReportsShowedLanding) {
  struct Case {
    const char* what;
    ArrivalReport report;
    int shipsStillInFlight;
  };
  const Case cases[] = {
      {"all of them on D", {1, 4, 8, 0, 3, 1, 5}, 0},
      {"a part of them on D", {1, 4, 3, 0, 3, 0, 1}, 5},
      {"on C, which they would have reached sooner", {1, 3, 8, 0, 3, 1, 5}, 8},
      {"another player's ships on D", {2, 4, 8, 0, 3, 2, 5}, 8},
  };
  for (const Case& c : cases) {
    FleetWatch watch = watchedFrom(1, 10);
    watchTurn(watch, seatView(lineGalaxy(2, 12), 2), {});
    watchTurn(watch, seatView(lineGalaxy(3, 22), 2), {c.report});
    int inFlight = 0;
    for (const SeenLaunch& launch : watch.launches) inFlight += launch.ships;
    EXPECT_EQ(inFlight, c.shipsStillInFlight) << c.what;
  }
}

TEST(FleetWatch, ForgetsLaunchesThatMustHaveLandedAndStartsAgainAfterAGap) {
  FleetWatch watch = watchedFrom(1, 10);
  watchTurn(watch, seatView(lineGalaxy(2, 12), 2), {});
  ASSERT_EQ(watch.launches.size(), 1u);
  // A keeps what it produces from now on. From A, B is the farthest:
  // eleven resolutions.
  const auto keptAll = [](int turn) { return seatView(lineGalaxy(turn, 12 + 10 * (turn - 2)), 2); };
  for (int turn = 3; turn <= 11; ++turn) watchTurn(watch, keptAll(turn), {});
  EXPECT_EQ(watch.launches.size(), 1u) << "it may still land on B";
  watchTurn(watch, keptAll(12), {});
  EXPECT_TRUE(watch.launches.empty());

  FleetWatch loaded = watchedFrom(1, 10);
  watchTurn(loaded, seatView(lineGalaxy(5, 2), 2), {});
  EXPECT_TRUE(loaded.launches.empty()) << "no table of the turn before";
}

TEST(FleetWatch, RemembersTheShipsABattleLeftOnANeutralPlanet) {
  FleetWatch watch = watchedFrom(1, 10);
  EXPECT_FALSE(watch.neutralShips[3]);
  watchTurn(watch, seatView(lineGalaxy(2, 20), 2), {{1, 3, 2, 0, 6, 0, 4}});
  EXPECT_EQ(watch.neutralShips[3], 4);
  watchTurn(watch, seatView(lineGalaxy(3, 30), 2), {{1, 3, 9, 0, 4, 1, 3}});
  EXPECT_FALSE(watch.neutralShips[3]) << "C fell: it is neutral no more";
}

}  // namespace
}  // namespace starwrest
