// Headless tournaments of the computer players: seeded games on random
// galaxies, 20 turns each, scored by the standings after the last turn.
//
//   starwrest_tournament [games per pairing, 1000 by default]
//   starwrest_tournament --lost LEVEL OPPONENT PLAYERS [games]
//     plays only that pairing and prints each game the level did not win:
//     seed, planets, every player's final score, and the level's planets and
//     ships (at base and in flight) after each turn.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "computer/ComputerOrders.h"
#include "computer/FleetWatch.h"
#include "computer/SeatView.h"
#include "core/Game.h"
#include "resolution/Standings.h"
#include "resolution/TurnResolution.h"
#include "setup/GalaxyGeneration.h"
#include "setup/SetupDialogue.h"
#include "turn/FleetOrder.h"

namespace starwrest {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTurns = 20;

// Nobody watches: the setup answers are typed ahead, and every later wait
// for a key (the reports of the resolution) is answered at once.
class TableFrontend : public Frontend {
 public:
  explicit TableFrontend(const std::string& typed) : typed_(typed.begin(), typed.end()) {}
  void present(const TextScreen&) override {}
  std::optional<Key> readKey(Nanoseconds) override {
    if (typed_.empty()) return Key(" ");
    Key key(1, typed_.front());
    typed_.pop_front();
    return key;
  }
  void playTone(double, double) override {}
  void beep() override {}
  Nanoseconds now() override { return clock_; }
  void sleepFor(Nanoseconds duration) override { clock_ += duration; }

 private:
  std::deque<char> typed_;
  Nanoseconds clock_{0};
};

// A player of the tournament: orders from what his seat shows.
using Strategy = std::function<std::vector<ComputerOrder>(const SeatView&, RandomSource&)>;

struct Contender {
  std::string name;
  Strategy strategy;
};

std::vector<int> ownPlanets(const SeatView& view) {
  std::vector<int> own;
  for (int p = 1; p <= view.planetCount; ++p) {
    if (view.planets[static_cast<std::size_t>(p)].owner == view.player) own.push_back(p);
  }
  return own;
}

float distanceBetween(const SeatView& view, int a, int b) {
  const SeenPlanet& from = view.planets[static_cast<std::size_t>(a)];
  const SeenPlanet& to = view.planets[static_cast<std::size_t>(b)];
  return fleetDistance(from.mapX, from.mapY, to.mapX, to.mapY);
}

// Never orders anything.
std::vector<ComputerOrder> idle(const SeatView&, RandomSource&) { return {}; }

// Each of his planets sends, on the toss of a coin, a random number of its
// ships to a random planet.
std::vector<ComputerOrder> randomOrders(const SeatView& view, RandomSource& random) {
  std::vector<ComputerOrder> orders;
  for (const int p : ownPlanets(view)) {
    const int ships = view.planets[static_cast<std::size_t>(p)].ships;
    if (ships == 0 || random.next() < 0.5f) continue;
    orders.push_back({p, randomInt(random, view.planetCount), randomInt(random, ships)});
  }
  return orders;
}

// Each of his planets sends all its ships to the nearest planet he does not
// own once it holds half as many again as that planet showed (a neutral
// planet counted as 10).
std::vector<ComputerOrder> greedy(const SeatView& view, RandomSource&) {
  std::vector<ComputerOrder> orders;
  for (const int p : ownPlanets(view)) {
    int target = 0;
    for (int t = 1; t <= view.planetCount; ++t) {
      if (view.planets[static_cast<std::size_t>(t)].owner == view.player) continue;
      if (target == 0 || distanceBetween(view, p, t) < distanceBetween(view, p, target)) target = t;
    }
    if (target == 0) continue;
    const SeenPlanet& aim = view.planets[static_cast<std::size_t>(target)];
    const int defenders = aim.owner == 0 ? 10 : aim.shipsAtTurnStart;
    const int ships = view.planets[static_cast<std::size_t>(p)].ships;
    if (ships * 2 > defenders * 3) orders.push_back({p, target, ships});
  }
  return orders;
}

Strategy computer(ComputerLevel level) {
  return [level](const SeatView& view, RandomSource& random) { return decideOrders(view, level, random); };
}

struct Timing {
  double totalSeconds = 0;
  double worstSeconds = 0;
  long turns = 0;
};

// The timed seat's figures after each turn, for the report of lost games.
struct TurnFigures {
  int planets = 0;
  int shipsAtBase = 0;
  int shipsInFlight = 0;
};

struct GameRecord {
  int planetCount = 0;
  std::vector<float> scores;
  std::vector<TurnFigures> turns;
};

// The standings' columns of the player, counted afresh.
TurnFigures figuresOf(GameState& state, int player) {
  computeStandings(state);
  const auto& row = state.stats[static_cast<std::size_t>(player)];
  return {.planets = static_cast<int>(row[kPlanets]),
          .shipsAtBase = static_cast<int>(row[kShipsAtBase]),
          .shipsInFlight = static_cast<int>(row[kShipsInTransit])};
}

// Plays one game; records the final scores of players 1..n and the timed
// seat's figures after each turn. The turns of the timed seat on 40 planets
// are timed.
GameRecord playGame(std::uint64_t seed, const std::vector<Strategy>& seats, int timedSeat, Timing& timing) {
  RandomSource galaxy(seed * 7919 + 17);
  const int players = static_cast<int>(seats.size());
  const int planets = randomInt(galaxy, 40 - (2 * players + 4) + 1) + 2 * players + 3;
  std::string typed =
      std::to_string(players) + "\r" + std::to_string(kTurns) + "\r" + std::to_string(planets) + "\rc\r";
  for (int p = 1; p <= players; ++p) typed += "P" + std::to_string(p) + "\r";
  typed += "y";
  TableFrontend table(typed);
  Console console(table);
  Game game(console, RandomSource(seed));
  setupDialogue(game);
  generateGalaxy(game);
  GameState& state = game.state;
  RandomSource chance(seed ^ 0x5DEECE66DULL);
  FleetWatch watch;
  GameRecord record{.planetCount = state.planetCount, .scores = {}, .turns = {}};
  for (state.turn = 1; static_cast<float>(state.turn) <= state.lastTurn; ++state.turn) {
    computeStandings(state);
    for (int p = 1; p <= players; ++p) {
      if (state.stats[static_cast<std::size_t>(p)][kScore] == 0) continue;
      const auto start = Clock::now();
      const SeatView view = watchedSeatView(watch, state, game.arrivalReports, p);
      const std::vector<ComputerOrder> orders = seats[static_cast<std::size_t>(p - 1)](view, chance);
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      if (p == timedSeat + 1 && state.planetCount == 40) {
        timing.totalSeconds += seconds;
        timing.worstSeconds = std::max(timing.worstSeconds, seconds);
        ++timing.turns;
      }
      for (const ComputerOrder& o : orders) sendFleet(game, p, o.source, o.destination, o.ships);
    }
    resolveTurn(game);
    record.turns.push_back(figuresOf(state, timedSeat + 1));
  }
  computeStandings(state);
  for (int p = 1; p <= players; ++p) record.scores.push_back(state.stats[static_cast<std::size_t>(p)][kScore]);
  return record;
}

struct Result {
  int wins = 0;
  int ties = 0;
  int losses = 0;
  double ownScores = 0;
  double bestOtherScores = 0;
  Timing timing;
};

void printLostGame(std::uint64_t seed, int seat, const GameRecord& record) {
  std::printf("seed %llu, %d planets, seat %d, scores", static_cast<unsigned long long>(seed), record.planetCount,
              seat + 1);
  for (const float score : record.scores) std::printf(" %.0f", static_cast<double>(score));
  std::printf("\n  turn planets/base/flight:");
  for (std::size_t t = 0; t < record.turns.size(); ++t) {
    const TurnFigures& f = record.turns[t];
    std::printf(" %zu:%d/%d/%d", t + 1, f.planets, f.shipsAtBase, f.shipsInFlight);
  }
  std::printf("\n");
}

// The first contender in one seat against the second in every other one;
// the seat moves round from game to game. With `reportLost` every game the
// first did not win is printed.
Result playPairing(const Contender& first, const Contender& second, int players, int games, bool reportLost = false) {
  Result result;
  for (int g = 0; g < games; ++g) {
    const int seat = g % players;
    std::vector<Strategy> seats(static_cast<std::size_t>(players), second.strategy);
    seats[static_cast<std::size_t>(seat)] = first.strategy;
    const std::uint64_t seed = static_cast<std::uint64_t>(g) + 1;
    const GameRecord record = playGame(seed, seats, seat, result.timing);
    const std::vector<float>& scores = record.scores;
    const float own = scores[static_cast<std::size_t>(seat)];
    float best = 0;
    for (int p = 0; p < players; ++p) {
      if (p != seat) best = std::max(best, scores[static_cast<std::size_t>(p)]);
    }
    result.ownScores += own;
    result.bestOtherScores += best;
    if (own > best) {
      ++result.wins;
    } else if (own == best) {
      ++result.ties;
    } else {
      ++result.losses;
    }
    if (reportLost && !(own > best)) printLostGame(seed, seat, record);
  }
  return result;
}

struct Pairing {
  Contender first;
  Contender second;
  int players;
};

}  // namespace
}  // namespace starwrest

namespace starwrest {
namespace {

// The pairing of --lost LEVEL OPPONENT PLAYERS [games]: only its lost games.
int reportLostGames(const std::vector<Contender>& contenders, int argc, char** argv) {
  const auto named = [&](const std::string& name) -> const Contender* {
    for (const Contender& c : contenders) {
      if (c.name == name || c.name.substr(0, c.name.find(' ')) == name) return &c;
    }
    return nullptr;
  };
  const Contender* level = argc > 2 ? named(argv[2]) : nullptr;
  const Contender* other = argc > 3 ? named(argv[3]) : nullptr;
  const int players = argc > 4 ? std::atoi(argv[4]) : 0;
  if (level == nullptr || other == nullptr || players < 2 || players > kMaxPlayers) {
    std::fprintf(stderr, "usage: starwrest_tournament --lost LEVEL OPPONENT PLAYERS [games]\n");
    return 2;
  }
  const int games = argc > 5 ? std::atoi(argv[5]) : 1000;
  const Result r = playPairing(*level, *other, players, games, true);
  std::printf("%s against %s, %d players: %d wins, %d ties, %d losses\n", level->name.c_str(), other->name.c_str(),
              players, r.wins, r.ties, r.losses);
  return 0;
}

}  // namespace
}  // namespace starwrest

int main(int argc, char** argv) {
  using namespace starwrest;
  const Contender easy{"easy", computer(ComputerLevel::easy)};
  const Contender normal{"normal", computer(ComputerLevel::normal)};
  const Contender hard{"hard", computer(ComputerLevel::hard)};
  const Contender never{"never orders", idle};
  const Contender random{"random orders", randomOrders};
  const Contender simple{"greedy", greedy};
  if (argc > 1 && std::string(argv[1]) == "--lost") {
    return reportLostGames({easy, normal, hard, never, random, simple}, argc, argv);
  }
  const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
  std::vector<Pairing> pairings;
  for (const Contender* level : {&easy, &normal, &hard}) {
    for (const Contender* other : {&never, &random, &simple}) {
      for (const int players : {2, 4}) pairings.push_back({*level, *other, players});
    }
  }
  pairings.push_back({normal, easy, 2});
  pairings.push_back({hard, normal, 2});
  pairings.push_back({hard, easy, 2});

  // At most six pairings play at once, so the harness leaves the machine's
  // other work room.
  std::vector<Result> results(pairings.size());
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < 6; ++w) {
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < pairings.size(); i = next++) {
        results[i] = playPairing(pairings[i].first, pairings[i].second, pairings[i].players, games);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  // Scores are means over the games; the times are those of one computer
  // turn (its seat view and its decision) in the games on 40 planets.
  std::printf("%-8s %-14s %7s %6s %6s %6s %7s %7s %10s %10s %10s\n", "level", "against", "players", "wins", "ties",
              "losses", "win %", "score", "best other", "mean us", "worst us");
  for (std::size_t i = 0; i < pairings.size(); ++i) {
    const Result& r = results[i];
    const Pairing& p = pairings[i];
    const double rate = 100.0 * r.wins / games;
    const double mean = r.timing.turns ? 1e6 * r.timing.totalSeconds / static_cast<double>(r.timing.turns) : 0;
    std::printf("%-8s %-14s %7d %6d %6d %6d %6.1f%% %7.0f %10.0f %10.1f %10.1f\n", p.first.name.c_str(),
                p.second.name.c_str(), p.players, r.wins, r.ties, r.losses, rate, r.ownScores / games,
                r.bestOtherScores / games, mean, 1e6 * r.timing.worstSeconds);
  }
  return 0;
}
