/*
 * Plays 200 seeded games with random keys and checks the fleet, planet and map tables after every
 * resolution. Each game goes through the setup dialogue with valid random answers, generates its
 * galaxy, and then repeats standings, order entry and resolution for each turn. Afterwards it
 * resolves without new orders until no fleet is left. The seed and turn are carried into each
 * failure message, so that a broken game can be played again.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/Game.h"
#include "program/TurnLoop.h"
#include "resolution/Standings.h"
#include "resolution/TurnResolution.h"
#include "setup/GalaxyGeneration.h"
#include "setup/SetupDialogue.h"
#include "support/RandomKeyFrontend.h"

namespace starwrest {
namespace {

using testing::RandomKeyFrontend;

// The tables after a resolution, as the rest of the game relies on them.
void expectConsistent(const GameState& s, const std::string& where) {
  SCOPED_TRACE(where);
  // These two are assertions because the loop below indexes the table by this count; a failure
  // leaves the function first.
  ASSERT_GE(s.fleetCount, 0);
  ASSERT_LE(s.fleetCount, kMaxFleets);
  EXPECT_EQ(s.fleets[0].distanceLeft, kFleetSentinelDistance);
  for (int row = 1; row <= s.fleetCount; ++row) {
    const Fleet& fleet = s.fleets[static_cast<std::size_t>(row)];
    if (row > 1) {
      // Rows run from the farthest fleet to the nearest, so the next to land is in the last row;
      // equal distances are allowed.
      EXPECT_LE(fleet.distanceLeft, s.fleets[static_cast<std::size_t>(row - 1)].distanceLeft) << row;
    }
    EXPECT_GE(fleet.distanceLeft, 0) << "an arrived fleet is still in flight, row " << row;
    EXPECT_GE(fleet.ships, 1) << row;
    EXPECT_GE(fleet.owner, 1) << row;
    EXPECT_LE(fleet.owner, s.playerCount) << row;
    EXPECT_GE(fleet.destination, 1) << row;
    EXPECT_LE(fleet.destination, s.planetCount) << row;
  }
  int occupied = 0;
  for (int x = 1; x <= s.mapWidth; ++x) {
    for (int y = 1; y <= s.mapHeight; ++y) occupied += s.occupancyGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != 0;
  }
  // Together with the check of each planet's own cell below, this rules out stray entries and two
  // planets in one cell.
  EXPECT_EQ(occupied, s.planetCount);
  for (int p = 1; p <= s.planetCount; ++p) {
    const Planet& planet = s.planets[static_cast<std::size_t>(p)];
    EXPECT_GE(planet.ships, 0) << p;
    // Holds only between a resolution and the next order entry, since orders take ships from a
    // planet.
    EXPECT_EQ(planet.shipsAtTurnStart, planet.ships) << p;
    EXPECT_GE(planet.owner, 0) << p;
    EXPECT_LE(planet.owner, s.playerCount) << p;
    EXPECT_EQ(s.occupancyGrid[static_cast<std::size_t>(planet.mapX)][static_cast<std::size_t>(planet.mapY)], p) << p;
  }
}

// The setup answers of one game: players, turns, planets, monitor, names.
std::string setupAnswers(std::mt19937_64& random) {
  const int players = std::uniform_int_distribution<int>(2, 7)(random);
  const int turns = std::uniform_int_distribution<int>(1, 12)(random);
  // At least as many planets as players, so that each can have a home.
  const int planets = std::uniform_int_distribution<int>(players, 40)(random);
  std::string keys = std::to_string(players) + "\r" + std::to_string(turns) + "\r" + std::to_string(planets) + "\r";
  keys += std::uniform_int_distribution<int>(0, 1)(random) == 0 ? "m\r" : "c\r";
  for (int p = 1; p <= players; ++p) keys += "P" + std::to_string(p) + "\r";
  return keys + "y";
}

// Turns as the turn loop plays them, with the tables checked after every
// resolution, then the fleets still in flight resolved to the last one.
// Returns the number of fleets sent.
int playGame(std::uint64_t seed) {
  // The setup answers have a generator of their own, apart from the game's random source and the
  // front end's keys; one seed fixes all three.
  std::mt19937_64 random(seed);
  RandomKeyFrontend fe(seed);
  Console console(fe);
  Game game(console, RandomSource(seed));
  ComputerPlayers noComputers;
  fe.watch(game.state);
  GameState& s = game.state;
  fe.type(setupAnswers(random));
  setupDialogue(game);
  generateGalaxy(game);
  int sent = 0;
  // lastTurn is a float, hence the cast. A game of 12 turns leaves the loop with turn 13.
  for (s.turn = 1; static_cast<float>(s.turn) <= s.lastTurn; ++s.turn) {
    s.standingsTickerDue = true;
    computeStandings(s);
    const int before = s.fleetCount;
    enterMoves(game, noComputers);
    // Counted before the resolution, which takes landed fleets out of the table.
    sent += s.fleetCount - before;
    resolveTurn(game);
    expectConsistent(s, "seed " + std::to_string(seed) + ", turn " + std::to_string(s.turn));
    // A failed assertion in expectConsistent returns only from there, so the game has to be ended
    // here.
    if (::testing::Test::HasFailure()) return sent;
  }
  // No orders are entered any more, so the table empties as the fleets land.
  while (s.fleetCount > 0) {
    resolveTurn(game);
    expectConsistent(s, "seed " + std::to_string(seed) + ", after the game");
    if (::testing::Test::HasFailure()) return sent;
  }
  return sent;
}

TEST(Soak, RandomGamesKeepTheTablesConsistent) {
  int sent = 0;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    sent += playGame(seed);
    if (HasFailure()) return;
  }
  // Guards against a soak that tests nothing: the 200 games must send more than five fleets each
  // on average.
  EXPECT_GT(sent, 1000) << "the keys hardly ever made an order";
}

}  // namespace
}  // namespace starwrest
