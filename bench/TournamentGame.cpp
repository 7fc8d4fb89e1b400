/*
 * Plays one seeded game with nobody at the keyboard. The seed fixes the setup answers, which are
 * typed into the ordinary setup dialogue; then in each turn the seats give their orders in player
 * order before the turn is resolved. One GameState runs through setup, play and scoring, and the
 * standings are recomputed ahead of each reading of its stats.
 */
#include "bench/TournamentGame.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "platform/headless/HeadlessFrontend.h"
#include "resolution/Standings.h"
#include "resolution/TurnResolution.h"
#include "setup/GalaxyGeneration.h"
#include "setup/SetupDialogue.h"

namespace starwrest {

namespace {

// The processor time of the thread: a seat's think time, whatever else the
// machine runs meanwhile.
double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

constexpr int kFewestTurns = 10;
constexpr int kMostTurns = 30;

// Nobody watches: the setup answers are typed ahead, and every later wait
// for a key (the reports of the resolution) is answered at once.
class TableFrontend : public HeadlessFrontend {
 public:
  explicit TableFrontend(const std::string& typed) { type(typed); }
  std::optional<Key> readKey(Nanoseconds timeout) override {
    // The typed answers have to run out first, or the blank would be taken as an answer in the
    // setup.
    if (keysLeft()) return HeadlessFrontend::readKey(timeout);
    return Key(" ");
  }
};

// The setup's answers for the galaxy of this seed.
std::string setupAnswers(std::uint64_t seed, int players) {
  // The setup has a generator of its own, so its draws shift neither the game's random source nor
  // the routines'.
  RandomSource galaxy(seed * 7919 + 17);
  const int fewestPlanets = 2 * players + 4;
  // With 2 players the fewest is 8, so a roll of 1 to 33 plus 7 gives 8 to 40 planets.
  const int planets = randomInt(galaxy, kMaxPlanets - fewestPlanets + 1) + fewestPlanets - 1;
  const int turns = randomInt(galaxy, kMostTurns - kFewestTurns + 1) + kFewestTurns - 1;
  std::string typed = std::to_string(players) + "\r" + std::to_string(turns) + "\r" + std::to_string(planets) + "\rc\r";
  for (int p = 1; p <= players; ++p) typed += "P" + std::to_string(p) + "\r";
  return typed + "y";
}

TurnFigures figuresOf(GameState& state, int player) {
  computeStandings(state);
  const auto& row = state.stats[static_cast<std::size_t>(player)];
  return {.planets = static_cast<int>(row[kPlanets]),
          .shipsAtBase = static_cast<int>(row[kShipsAtBase]),
          .shipsInFlight = static_cast<int>(row[kShipsInTransit])};
}

}  // namespace

GameRecord playGame(std::uint64_t seed, const std::vector<OrderRoutine>& seats, int timedSeat, Timing& timing) {
  const int players = static_cast<int>(seats.size());
  TableFrontend table(setupAnswers(seed, players));
  Console console(table);
  Game game(console, RandomSource(seed));
  setupDialogue(game);
  generateGalaxy(game);
  GameState& state = game.state;
  RandomSource chance(seed ^ 0x5DEECE66DULL);
  FleetWatch watch;
  GameRecord record{.planetCount = state.planetCount, .turns = static_cast<int>(state.lastTurn), .scores = {}, .figures = {}};
  for (state.turn = 1; static_cast<float>(state.turn) <= state.lastTurn; ++state.turn) {
    computeStandings(state);
    for (int p = 1; p <= players; ++p) {
      // A player whose score was 0 in the standings at the start of the turn gives no orders.
      if (state.stats[static_cast<std::size_t>(p)][kScore] == 0) continue;
      const double start = threadSeconds();
      playSeat(game, watch, chance, p, seats[static_cast<std::size_t>(p - 1)]);
      const double seconds = threadSeconds() - start;
      // timedSeat counts from 0 and players from 1. Only games on the largest galaxy are timed, so
      // that entries of like size are averaged.
      if (p == timedSeat + 1 && state.planetCount == kMaxPlanets) {
        timing.totalSeconds += seconds;
        timing.worstSeconds = std::max(timing.worstSeconds, seconds);
        ++timing.entries;
      }
    }
    resolveTurn(game);
    record.figures.push_back(figuresOf(state, timedSeat + 1));
  }
  computeStandings(state);
  // Player p's score lands at index p - 1, the same index as his routine in seats.
  for (int p = 1; p <= players; ++p) record.scores.push_back(state.stats[static_cast<std::size_t>(p)][kScore]);
  return record;
}

}  // namespace starwrest
