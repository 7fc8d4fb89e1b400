// Headless tournaments of the computer players: seeded games on galaxies of
// every size the setup allows, 10 to 30 turns, scored by the standings
// after the last turn.
//
//   starwrest_tournament [--tune] [games per pairing, 2000 by default]
//     the levels against every opponent, as a table with the 95 % interval
//     of each win rate; on the held-out seeds unless --tune asks for the
//     seeds the levels are tuned on.
//   starwrest_tournament --lost LEVEL OPPONENT PLAYERS [games]
//     plays only that pairing on the tuning seeds and prints each game the
//     level did not win: seed, planets, turns, every player's final score,
//     and the level's planets and ships (at base and in flight) after each
//     turn.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/TournamentGame.h"
#include "bench/TournamentOpponents.h"

namespace starwrest {
namespace {

// The tuning plays seeds 1, 2, ...; the figures reported come from seeds
// this far on, which the tuning never plays.
constexpr std::uint64_t kHeldOutSeeds = 1'000'000'000;
// Games handed to one worker at a time.
constexpr int kGamesPerTask = 50;

struct Contender {
  std::string name;
  OrderRoutine routine;
};

struct Result {
  int games = 0;
  int wins = 0;
  int ties = 0;
  double ownScores = 0;
  double bestOtherScores = 0;
  Timing timing;

  void add(const Result& other) {
    games += other.games;
    wins += other.wins;
    ties += other.ties;
    ownScores += other.ownScores;
    bestOtherScores += other.bestOtherScores;
    timing.totalSeconds += other.timing.totalSeconds;
    timing.worstSeconds = std::max(timing.worstSeconds, other.timing.worstSeconds);
    timing.entries += other.timing.entries;
  }
};

struct Pairing {
  Contender first;
  Contender second;
  int players = 2;
};

void printLostGame(std::uint64_t seed, int seat, const GameRecord& record) {
  std::printf("seed %llu, %d planets, %d turns, seat %d, scores", static_cast<unsigned long long>(seed),
              record.planetCount, record.turns, seat + 1);
  for (const float score : record.scores) std::printf(" %.0f", static_cast<double>(score));
  std::printf("\n  turn planets/base/flight:");
  for (std::size_t t = 0; t < record.figures.size(); ++t) {
    const TurnFigures& f = record.figures[t];
    std::printf(" %zu:%d/%d/%d", t + 1, f.planets, f.shipsAtBase, f.shipsInFlight);
  }
  std::printf("\n");
}

// Games first .. first + count - 1 of a pairing: the first contender in one
// seat, the second in every other one, the seat moving round from game to
// game. With `reportLost` every game the first did not win is printed.
Result playGames(const Pairing& pairing, std::uint64_t seeds, int first, int count, bool reportLost = false) {
  Result result;
  for (int g = first; g < first + count; ++g) {
    const int seat = g % pairing.players;
    std::vector<OrderRoutine> seats(static_cast<std::size_t>(pairing.players), pairing.second.routine);
    seats[static_cast<std::size_t>(seat)] = pairing.first.routine;
    const std::uint64_t seed = seeds + static_cast<std::uint64_t>(g) + 1;
    const GameRecord record = playGame(seed, seats, seat, result.timing);
    const float own = record.scores[static_cast<std::size_t>(seat)];
    float best = 0;
    for (int p = 0; p < pairing.players; ++p) {
      if (p != seat) best = std::max(best, record.scores[static_cast<std::size_t>(p)]);
    }
    ++result.games;
    result.ownScores += own;
    result.bestOtherScores += best;
    if (own > best) ++result.wins;
    if (own == best) ++result.ties;
    if (reportLost && !(own > best)) printLostGame(seed, seat, record);
  }
  return result;
}

// Every pairing's games, shared out in tasks over all cores.
std::vector<Result> playAll(const std::vector<Pairing>& pairings, std::uint64_t seeds, int games) {
  const int tasksPerPairing = (games + kGamesPerTask - 1) / kGamesPerTask;
  const std::size_t tasks = pairings.size() * static_cast<std::size_t>(tasksPerPairing);
  std::vector<Result> results(pairings.size());
  std::mutex merging;
  std::atomic<std::size_t> next{0};
  std::vector<std::jthread> workers;
  for (unsigned w = 0; w < std::max(1u, std::thread::hardware_concurrency()); ++w) {
    workers.emplace_back([&] {
      for (std::size_t task = next++; task < tasks; task = next++) {
        const std::size_t pairing = task / static_cast<std::size_t>(tasksPerPairing);
        const int first = static_cast<int>(task % static_cast<std::size_t>(tasksPerPairing)) * kGamesPerTask;
        const Result part = playGames(pairings[pairing], seeds, first, std::min(kGamesPerTask, games - first));
        const std::lock_guard lock(merging);
        results[pairing].add(part);
      }
    });
  }
  workers.clear();
  return results;
}

// The Wilson score interval of a rate at 95 %, in per cent.
std::pair<double, double> interval(int wins, int games) {
  constexpr double z = 1.96;
  const double n = games;
  const double p = wins / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  return {100 * (centre - half), 100 * (centre + half)};
}

// Scores are means over the games; the times are those of one entry of the
// level's seat in the games on 40 planets.
void printTable(const std::vector<Pairing>& pairings, const std::vector<Result>& results) {
  std::printf("| level | against | players | games | won | tied | win %% | 95 %% interval | score | best other | mean us | worst us |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (std::size_t i = 0; i < pairings.size(); ++i) {
    const Result& r = results[i];
    const auto [low, high] = interval(r.wins, r.games);
    const double mean = r.timing.entries ? 1e6 * r.timing.totalSeconds / static_cast<double>(r.timing.entries) : 0;
    std::printf("| %s | %s | %d | %d | %d | %d | %.1f | %.1f-%.1f | %.0f | %.0f | %.1f | %.1f |\n",
                pairings[i].first.name.c_str(), pairings[i].second.name.c_str(), pairings[i].players, r.games, r.wins,
                r.ties, 100.0 * r.wins / r.games, low, high, r.ownScores / r.games, r.bestOtherScores / r.games, mean,
                1e6 * r.timing.worstSeconds);
  }
}

const Contender* named(const std::vector<Contender>& contenders, const std::string& name) {
  for (const Contender& c : contenders) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

// The pairing of --lost LEVEL OPPONENT PLAYERS [games]: only its lost games.
int reportLostGames(const std::vector<Contender>& contenders, int argc, char** argv) {
  const Contender* level = argc > 2 ? named(contenders, argv[2]) : nullptr;
  const Contender* other = argc > 3 ? named(contenders, argv[3]) : nullptr;
  const int players = argc > 4 ? std::atoi(argv[4]) : 0;
  if (level == nullptr || other == nullptr || players < 2 || players > kMaxPlayers) {
    std::fprintf(stderr, "usage: starwrest_tournament --lost LEVEL OPPONENT PLAYERS [games]\n");
    return 2;
  }
  const int games = argc > 5 ? std::atoi(argv[5]) : 1000;
  const Result r = playGames({*level, *other, players}, 0, 0, games, true);
  std::printf("%s against %s, %d players: %d wins, %d ties, %d losses\n", level->name.c_str(), other->name.c_str(),
              players, r.wins, r.ties, r.games - r.wins - r.ties);
  return 0;
}

std::vector<Contender> contenders() {
  std::vector<Contender> all{{"easy", levelRoutine(ComputerLevel::easy)},
                             {"normal", levelRoutine(ComputerLevel::normal)},
                             {"hard", levelRoutine(ComputerLevel::hard)},
                             {"never-orders", neverOrders},
                             {"random", randomOrders},
                             {"greedy", greedyOrders},
                             {"cautious", cautiousOrders}};
  for (const double fraction : {0.2, 0.3, 0.4, 0.5, 0.6}) {
    char name[16];
    std::snprintf(name, sizeof name, "raider-%.1f", fraction);
    all.push_back({name, raider(fraction)});
  }
  return all;
}

// Each level against each opponent in two-player games, against random
// orders and greedy also in four-player games, and against each other.
std::vector<Pairing> pairings(const std::vector<Contender>& all) {
  std::vector<Pairing> list;
  for (std::size_t level = 0; level < 3; ++level) {
    for (std::size_t other = 3; other < all.size(); ++other) {
      list.push_back({all[level], all[other], 2});
      if (all[other].name == "random" || all[other].name == "greedy") list.push_back({all[level], all[other], 4});
    }
  }
  list.push_back({all[1], all[0], 2});
  list.push_back({all[2], all[1], 2});
  list.push_back({all[2], all[0], 2});
  return list;
}

}  // namespace
}  // namespace starwrest

int main(int argc, char** argv) {
  using namespace starwrest;
  const std::vector<Contender> all = contenders();
  if (argc > 1 && std::string(argv[1]) == "--lost") return reportLostGames(all, argc, argv);
  const bool tune = argc > 1 && std::string(argv[1]) == "--tune";
  const int games = argc > 1 + tune ? std::atoi(argv[1 + tune]) : 2000;
  if (games < 1) {
    std::fprintf(stderr, "usage: starwrest_tournament [--tune] [games]\n");
    return 2;
  }
  const std::vector<Pairing> list = pairings(all);
  const std::vector<Result> results = playAll(list, tune ? 0 : kHeldOutSeeds, games);
  std::printf("%s seeds, %d games per pairing\n\n", tune ? "tuning" : "held-out", games);
  printTable(list, results);
  return 0;
}
