#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "computer/ComputerPlayers.h"
#include "core/Game.h"
#include "program/TurnLoop.h"
#include "resolution/Standings.h"
#include "resolution/TurnResolution.h"
#include "setup/GalaxyGeneration.h"
#include "setup/SetupDialogue.h"
#include "support/RandomKeyFrontend.h"
#include "turn/SaveFile.h"

namespace starwrest {
namespace {

using testing::RandomKeyFrontend;

// A hand-made saved game at the edges of what the loader takes.
struct ExtremeFile {
  const char* what;
  int players;
  int turn;
  float lastTurn;
  bool fullFleets;
};

// A galaxy of 40 planets for the players, every planet owned, with the
// largest ships and production, and fleets of the largest size landing on
// their owners' planets in the next two turns; written and read as a file.
// (A battle of ten million ships a side is as long as it was on the PC: one
// exchange of fire per ship.)
std::optional<GameState> extremeGame(Game& game, RandomKeyFrontend& keys, const ExtremeFile& file) {
  std::string answers = std::to_string(file.players) + "\r9\r40\rc\r";
  for (int p = 1; p <= file.players - game.seats.computerSeats; ++p) answers += "P" + std::to_string(p) + "\r";
  keys.type(answers + "y");
  setupDialogue(game);
  generateGalaxy(game);
  GameState s = game.state;
  for (int i = 1; i <= s.planetCount; ++i) {
    Planet& planet = s.planets[static_cast<std::size_t>(i)];
    planet.owner = 1 + (i - 1) % s.playerCount;
    planet.ships = planet.shipsAtTurnStart = planet.production = kLargestCount;
    planet.killPercent = i % 2 == 0 ? kLargestCount : 100;
  }
  s.fleetCount = file.fullFleets ? kMaxFleets : 0;
  for (int f = 1; f <= s.fleetCount; ++f) {
    const int destination = 1 + f % s.planetCount;
    s.fleets[static_cast<std::size_t>(f)] = {destination, s.planets[static_cast<std::size_t>(destination)].owner,
                                             kLargestCount, kLargestCount, static_cast<float>(3 - f / 67)};
  }
  s.turn = file.turn;
  s.lastTurn = file.lastTurn;
  computeStandings(s);
  return readSavedGame(savedGameText(s), game.state);
}

const ExtremeFile kFiles[] = {
    {"two players, largest planets", 2, 1, 3.4e38F, false},
    {"seven players, a full fleet table", 7, 1, 1e30F, true},
    {"the latest turn, then the fleets resolved", 4, 9'999'990, kLatestLastTurn, true},
};

// Up to 1,000 turns from the file, with a few random orders a turn (each one
// a battle of up to a thousand exchanges), saved and loaded at every turn:
// each file the game writes loads again and is written again the same.
void soak(const ExtremeFile& file, std::uint64_t seed) {
  SCOPED_TRACE(file.what);
  RandomKeyFrontend keys(seed, 3);
  Console console(keys);
  Game game(console, RandomSource(seed));
  ComputerPlayers computers;
  keys.watch(game.state);
  const auto loaded = extremeGame(game, keys, file);
  ASSERT_TRUE(loaded) << "the loader refuses the hand-made file";
  game.state = *loaded;
  GameState& s = game.state;
  for (int played = 0; played < 1000; ++played) {
    const bool last = static_cast<float>(s.turn) > s.lastTurn;
    s.standingsTickerDue = true;
    computeStandings(s);
    if (!last) enterMoves(game, computers);
    resolveTurn(game);
    if (!last) ++s.turn;
    const std::string text = savedGameText(s);
    const auto again = readSavedGame(text, s);
    ASSERT_TRUE(again) << "turn " << s.turn << ": the game's own file is refused";
    ASSERT_EQ(savedGameText(*again), text) << "turn " << s.turn;
    s = *again;
    if (last && s.fleetCount == 0) return;
  }
}

TEST(ExtremeCounts, GamesAtTheLoadersLimitsStayLoadableForAThousandTurns) {
  std::uint64_t seed = 1;
  for (const ExtremeFile& file : kFiles) soak(file, seed++);
}

// The computer's reckoning over the largest counts, at every level, for every
// seat but the first.
TEST(ExtremeCounts, TheComputerPlansOverTheLargestCounts) {
  for (const ComputerLevel level : {ComputerLevel::easy, ComputerLevel::normal, ComputerLevel::hard}) {
    for (const ExtremeFile& file : kFiles) {
      SCOPED_TRACE(file.what);
      RandomKeyFrontend keys(5);
      Console console(keys);
      Game game(console, RandomSource(5));
      game.seats.computerSeats = file.players - 1;
      ComputerPlayers computers = computerPlayers(level, 5);
      keys.watch(game.state);
      const auto loaded = extremeGame(game, keys, file);
      ASSERT_TRUE(loaded);
      game.state = *loaded;
      computeStandings(game.state);
      enterMoves(game, computers);
      EXPECT_TRUE(readSavedGame(savedGameText(game.state), game.state));
    }
  }
}

// Counts held at the largest, that a file writes exactly.
TEST(ExtremeCounts, ShipsAndProductionStopAtTheLargestCount) {
  EXPECT_EQ(addCounts(kLargestCount, kLargestCount), kLargestCount);
  EXPECT_EQ(addCounts(kLargestCount - 5, 5), kLargestCount);
  EXPECT_EQ(addCounts(kLargestCount - 5, 4), kLargestCount - 1);
  EXPECT_EQ(addCounts(12, 30), 42);
}

}  // namespace
}  // namespace starwrest
