#include "computer/SeatReckoning.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "support/SmallGalaxy.h"

namespace starwrest {
namespace {

// What player 2 keeps on his planet B, which the table shows with 20 ships,
// against the rival home A: the strike A's owner is reckoned to size from
// B's 20 ships, at most what A shows, beaten on an average defence roll
// (kill 40 against 63: about 0.8 defenders for each attacker).
TEST(SeatReckoning, KeepsWhatTheStrikesTheTableAllowsWouldNeed) {
  struct Case {
    const char* what;
    int rivalX;
    int rivalShows;
    int shipsOnB;
    std::optional<double> strikeSeen;
    int kept;
  };
  const Case cases[] = {
      {"a third of B's 20 from next door", 1, 30, 20, std::nullopt, 6},
      {"A two resolutions away", 6, 30, 20, std::nullopt, 0},
      {"no more than A's 3 ships", 1, 3, 20, std::nullopt, 4},
      {"A's owner seen striking with all a planet shows", 1, 30, 20, 1.0, 17},
      {"a strike of twice B's ships is not waited for", 1, 30, 20, 2.0, 0},
      {"too few on B to beat even a third", 1, 30, 5, std::nullopt, 0},
  };
  const PlayingStyle style{.margin = 0, .strikeReach = 1, .strikeShare = 0.3};
  for (const Case& c : cases) {
    GameState state = initialGameState();
    testing::setUpGalaxy(state, 2, 2);
    testing::placePlanets(state, {{c.rivalX, 1}, {2 + c.rivalX / 4, 1}});
    state.planets[1].shipsAtTurnStart = c.rivalShows;
    state.planets[2].shipsAtTurnStart = 20;
    state.planets[2].ships = c.shipsOnB;
    SeatView view = seatView(state, 2);
    view.strikeShare[1] = c.strikeSeen;
    const SeatReckoning board(view, style);
    EXPECT_EQ(board.held(2), c.kept) << c.what;
    EXPECT_EQ(board.heldWithout(2, 1), 0) << c.what << ": a strike that takes A keeps nothing back";
  }
}

TEST(SeatReckoning, HardKeepsShipsAgainstANeighbourWhereNormalKeepsNone) {
  GameState state = initialGameState();
  testing::setUpGalaxy(state, 2, 2);
  state.planets[1].shipsAtTurnStart = 30;
  state.planets[2].ships = 20;
  state.planets[2].shipsAtTurnStart = 20;
  const SeatView view = seatView(state, 2);
  EXPECT_GT(SeatReckoning(view, playingStyle(ComputerLevel::hard)).held(2), 0);
  EXPECT_EQ(SeatReckoning(view, playingStyle(ComputerLevel::normal)).held(2), 0);
}

// What player 2 reckons to need against the rival home A, which shows 30
// ships and produces 10: in the first turn, when nobody has sent anything
// yet, all 30; after a turn in which A grew by its production, as many;
// after one in which A was partly emptied, fewer.
TEST(SeatReckoning, CountsWhatARivalShowsUntilATableShowsHimEmptyingIt) {
  const PlayingStyle style{.margin = 0, .enemyKeeps = 0};
  const auto neededOnTurn = [&](int turn, int shownBefore) {
    GameState state = initialGameState();
    testing::setUpGalaxy(state, 2, 2);
    state.planets[1].shipsAtTurnStart = 30;
    SeatView view = seatView(state, 2);
    view.turn = turn;
    if (turn > 1) {
      view.earlierTurn = turn - 1;
      view.earlier = view.planets;
      view.earlier[1].shipsAtTurnStart = shownBefore;
    }
    return SeatReckoning(view, style).needed(2, 1, 1);
  };
  const int firstTurn = neededOnTurn(1, 0);
  EXPECT_GT(firstTurn, 30);
  EXPECT_EQ(neededOnTurn(2, 20), firstTurn) << "A kept its 20 and produced 10";
  EXPECT_LT(neededOnTurn(2, 40), firstTurn) << "A sent 20 of its 40 away";
}

// What player 2 reckons to need against the rival home A, which shows 30
// ships after a table that showed it with 20, 40 or 80 (so that its owner
// kept all, half or a quarter of them): with A's owner the only rival, the
// less he keeps the bolder the strike; with a third player's planet on the
// table, as before. Defence 70 against 40: 1.32 attackers per defender.
TEST(SeatReckoning, DaresMoreInADuelAgainstARivalWhoSendsHisShipsAway) {
  struct Case {
    const char* what;
    int shownBefore;
    int duel;
    int third;
  };
  const Case cases[] = {
      {"A kept all its ships", 20, 41, 41},
      {"A sent half of them away", 40, 16, 21},
      {"A sent three quarters away", 80, 5, 11},
  };
  const PlayingStyle style{.margin = 0, .enemyKeeps = 0, .duelDaring = 3};
  for (const Case& c : cases) {
    for (const int players : {2, 3}) {
      GameState state = initialGameState();
      testing::setUpGalaxy(state, players, 3);
      state.planets[1].shipsAtTurnStart = 30;
      SeatView view = seatView(state, 2);
      view.turn = 2;
      view.earlierTurn = 1;
      view.earlier = view.planets;
      view.earlier[1].shipsAtTurnStart = c.shownBefore;
      EXPECT_EQ(SeatReckoning(view, style).needed(2, 1, 1), players == 2 ? c.duel : c.third)
          << c.what << ", " << players << " players";
    }
  }
}

// What player 2 reckons to need against the rival home A, which shows 30
// ships and kept all of them the turn before. A player seen emptying his
// planets sends A's ships at the planet nearest to A once they can take it,
// or, once his send ratio was seen, once they are more than that ratio times
// what the nearest planet shows (a neutral one counted as ten): then A holds
// nothing when the strike lands, else all 30 (defence 70 against 40: 41
// attackers).
TEST(SeatReckoning, ReckonsAPlanetOfAPlayerWhoEmptiesHisPlanetsByItsNearestTarget) {
  struct Case {
    const char* what;
    std::array<int, 2> cellOfB;
    std::array<int, 2> cellOfC;
    std::optional<int> reportOnC;
    double emptyingShare;
    bool nearestStrikes;
    std::optional<double> sendRatio;
    int needed;
  };
  const Case cases[] = {
      {"A's 30 take the neutral C next to it", {4, 1}, {1, 2}, std::nullopt, 1, true, std::nullopt, 1},
      {"C was reported holding 60", {4, 1}, {1, 2}, 60, 1, true, std::nullopt, 41},
      {"C was reported holding 3", {4, 1}, {1, 2}, 3, 1, true, std::nullopt, 1},
      {"B shows 40 and lies nearest", {2, 1}, {1, 4}, std::nullopt, 1, true, std::nullopt, 41},
      {"A's owner empties a planet in half his launches", {4, 1}, {1, 2}, std::nullopt, 0.5, true, std::nullopt, 1},
      {"A's owner seen keeping ships", {4, 1}, {1, 2}, std::nullopt, 0.4, true, std::nullopt, 41},
      {"a style that reckons with his share alone", {4, 1}, {1, 2}, std::nullopt, 1, false, std::nullopt, 41},
      {"30 ships are more than his ratio 2 times C's ten", {4, 1}, {1, 2}, std::nullopt, 1, true, 2.0, 1},
      {"30 ships are fewer than his ratio 4 times C's ten", {4, 1}, {1, 2}, std::nullopt, 1, true, 4.0, 41},
      {"30 ships are more than his ratio 0.5 times B's 40", {2, 1}, {1, 4}, std::nullopt, 1, true, 0.5, 1},
  };
  for (const Case& c : cases) {
    GameState state = initialGameState();
    testing::setUpGalaxy(state, 2, 3);
    testing::placePlanets(state, {{1, 1}, c.cellOfB, c.cellOfC});
    state.planets[1].shipsAtTurnStart = 30;
    state.planets[2].shipsAtTurnStart = 40;
    SeatView view = seatView(state, 2);
    view.turn = 2;
    view.earlierTurn = 1;
    view.earlier = view.planets;
    view.earlier[1].shipsAtTurnStart = 20;
    view.neutralShips[3] = c.reportOnC;
    view.emptyingShare[1] = c.emptyingShare;
    view.nearestSendRatio[1] = c.sendRatio;
    const PlayingStyle style{.margin = 0, .enemyKeeps = 0, .nearestStrikes = c.nearestStrikes};
    EXPECT_EQ(SeatReckoning(view, style).needed(2, 1, 1), c.needed) << c.what;
  }
}

// What player 2 reckons to need against planet T of his rival, which shows
// 30 ships, after a turn in which the rival's two other planets, each shown
// with 40 before, kept half their ships each, or one all and the other
// none: the same share of his ships either way, but in a duel the planets
// that go all or nothing make the strike smaller still.
TEST(SeatReckoning, StrikesBolderInADuelWhenTheRivalsPlanetsKeepAllOrNothing) {
  struct Case {
    const char* what;
    int firstShows;
    int secondShows;
    int duel;
    int third;
  };
  const Case cases[] = {
      {"both kept half", 30, 20, 16, 21},
      {"one kept all, the other none", 50, 0, 4, 21},
  };
  const PlayingStyle style{.margin = 0, .enemyKeeps = 0, .duelDaring = 3, .allOrNothing = 0.6};
  for (const Case& c : cases) {
    for (const int players : {2, 3}) {
      GameState state = initialGameState();
      testing::setUpGalaxy(state, players, players + 2);
      const auto second = static_cast<std::size_t>(players + 1);
      const auto target = static_cast<std::size_t>(players + 2);
      state.planets[second].owner = 1;
      state.planets[second].production = 0;
      state.planets[target].owner = 1;
      state.planets[target].killPercent = 40;
      SeatView view = seatView(state, 2);
      view.turn = 2;
      view.earlierTurn = 1;
      view.earlier = view.planets;
      view.earlier[1].shipsAtTurnStart = 40;
      view.earlier[second].shipsAtTurnStart = 40;
      view.earlier[target].shipsAtTurnStart = 0;
      view.planets[1].shipsAtTurnStart = c.firstShows;
      view.planets[second].shipsAtTurnStart = c.secondShows;
      view.planets[target].shipsAtTurnStart = 30;
      EXPECT_EQ(SeatReckoning(view, style).needed(2, static_cast<int>(target), 1), players == 2 ? c.duel : c.third)
          << c.what << ", " << players << " players";
    }
  }
}

}  // namespace
}  // namespace starwrest
