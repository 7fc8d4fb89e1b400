#include "computer/FleetWatch.h"

#include <algorithm>
#include <cstdlib>

#include "computer/BattleOdds.h"
#include "computer/NearestOther.h"
#include "computer/RivalView.h"
#include "setup/NeutralPlanets.h"

namespace starwrest {

namespace {

// A likeness is told once it rests on this many turns: the launches of one
// turn may match by chance (easy's first is often normal's).
constexpr int kTurnsToJudge = 2;
// With only one side of a player's send ratio seen, his planets are taken to
// send a tenth below the least ratio seen sending, or a tenth above the most
// seen keeping.
constexpr double kOneSidedRatio = 0.1;

// Ships that left each planet in the turn before: what it showed and the
// reinforcements reported there, less the defenders its first battle started
// with or, with no battle, less what it shows now and what it produced. A
// reinforcement's report shows only the ships it brings.
void noteLaunches(FleetWatch& watch, const SeatView& view, const std::vector<ArrivalReport>& reports,
                  std::array<int, kMaxPlanets + 1>& launched) {
  for (int p = 1; p <= view.planetCount; ++p) {
    const SeenPlanet& before = watch.table[static_cast<std::size_t>(p)];
    const SeenPlanet& now = view.planets[static_cast<std::size_t>(p)];
    if (before.owner == 0) continue;
    int reinforced = 0;
    const ArrivalReport* battle = nullptr;
    for (const ArrivalReport& report : reports) {
      if (report.target != p) continue;
      if (report.owner != report.defenderOwner) {
        battle = &report;
        break;
      }
      reinforced += report.ships;
    }
    int left = 0;
    if (battle != nullptr) {
      if (battle->defenderOwner != before.owner) continue;
      left = before.shipsAtTurnStart + reinforced - battle->defendersBefore;
    } else {
      if (now.owner != before.owner) continue;
      left = before.shipsAtTurnStart + reinforced + now.production - now.shipsAtTurnStart;
    }
    if (left <= 0) continue;
    launched[static_cast<std::size_t>(p)] = left;
    watch.launches.push_back({before.owner, p, watch.tableTurn, left, before.killPercent});
    LaunchHabits& habits = watch.habits[static_cast<std::size_t>(before.owner)];
    ++habits.launches;
    if (left >= before.shipsAtTurnStart + reinforced) ++habits.emptying;
  }
}

// A reported arrival crosses off the launch it came from: one of its
// owner's that lands there in that resolution, of the same ships if there
// is one, or else the smallest larger one, of which it was a part.
void crossOff(FleetWatch& watch, const ArrivalReport& report) {
  auto match = watch.launches.end();
  for (auto it = watch.launches.begin(); it != watch.launches.end(); ++it) {
    if (it->owner != report.owner || it->ships < report.ships) continue;
    if (landing(watch.table, *it, report.target) != watch.tableTurn) continue;
    if (it->ships == report.ships) {
      match = it;
      break;
    }
    if (match == watch.launches.end() || it->ships < match->ships) match = it;
  }
  if (match == watch.launches.end()) return;
  match->ships -= report.ships;
  if (match->ships == 0) watch.launches.erase(match);
}

// A battle on a player's planet shows the strike's ships; the table of the
// turn showed what the planet held then.
void noteStrikes(FleetWatch& watch, const std::vector<ArrivalReport>& reports) {
  for (const ArrivalReport& report : reports) {
    if (report.defenderOwner == 0 || report.defenderOwner == report.owner) continue;
    const SeenPlanet& shown = watch.table[static_cast<std::size_t>(report.target)];
    if (shown.owner != report.defenderOwner) continue;
    StrikeSizes& sizes = watch.strikes[static_cast<std::size_t>(report.owner)];
    ++sizes.count;
    sizes.shares += static_cast<double>(report.ships) / std::max(1, shown.shipsAtTurnStart);
  }
}

// Whether the launch could still land anywhere after this resolution.
bool stillInFlight(const FleetWatch& watch, const SeenLaunch& launch, int resolution) {
  for (int p = 1; p <= watch.planetCount; ++p) {
    if (p != launch.source && landing(watch.table, launch, p) >= resolution) return true;
  }
  return false;
}

// A neutral planet keeps the ships its last battle left it; one that fell
// is neutral no more.
void noteNeutralShips(FleetWatch& watch, const std::vector<ArrivalReport>& reports) {
  for (const ArrivalReport& report : reports) {
    if (report.defenderOwner != 0) continue;
    auto& seen = watch.neutralShips[static_cast<std::size_t>(report.target)];
    seen = report.holder == 0 ? std::optional<int>(report.shipsAfter) : std::nullopt;
  }
}

// For each planet that stayed its owner's and that no report showed an
// arrival on, its ships in the table before against what its nearest planet
// showed then, when it has since sent every ship (it shows no more than it
// produced) or kept all of them.
void noteNearestSends(FleetWatch& watch, const SeatView& view, const std::vector<ArrivalReport>& reports) {
  for (int p = 1; p <= view.planetCount; ++p) {
    const SeenPlanet& before = watch.table[static_cast<std::size_t>(p)];
    const SeenPlanet& now = view.planets[static_cast<std::size_t>(p)];
    if (before.owner == 0 || now.owner != before.owner || before.shipsAtTurnStart == 0) continue;
    if (std::any_of(reports.begin(), reports.end(), [&](const ArrivalReport& r) { return r.target == p; })) continue;
    const auto table = [&](int q) -> const SeenPlanet& { return watch.table[static_cast<std::size_t>(q)]; };
    const int nearest = nearestOther(
        watch.planetCount, p, [&](int q) { return table(q).owner; },
        [&](int a, int b) { return resolutionsBetween(table(a), table(b)); });
    if (nearest == 0) continue;
    const SeenPlanet& aim = table(nearest);
    const double ratio = before.shipsAtTurnStart / shownToSendRatio(aim.owner, aim.shipsAtTurnStart);
    NearestSends& sends = watch.nearestSends[static_cast<std::size_t>(before.owner)];
    if (now.shipsAtTurnStart <= now.production) {
      sends.sentAt = std::min(sends.sentAt.value_or(ratio), ratio);
    } else if (now.shipsAtTurnStart >= before.shipsAtTurnStart + now.production) {
      sends.keptAt = std::max(sends.keptAt.value_or(ratio), ratio);
    }
  }
}

// The ratio past which a player's planets send every ship to their nearest
// planet: midway between the least seen sending and the most seen keeping.
std::optional<double> sendRatio(const NearestSends& sends) {
  if (sends.sentAt && sends.keptAt) return (*sends.sentAt + *sends.keptAt) / 2;
  if (sends.sentAt) return *sends.sentAt * (1 - kOneSidedRatio);
  if (sends.keptAt) return *sends.keptAt * (1 + kOneSidedRatio);
  return std::nullopt;
}

// What the watch noted, added to a seat's view.
void addNoted(SeatView& view, const FleetWatch& watch) {
  view.earlierTurn = watch.earlierTurn;
  view.earlier = watch.earlier;
  view.launches.clear();
  view.ownLaunches.clear();
  for (const SeenLaunch& launch : watch.launches) {
    (launch.owner == view.player ? view.ownLaunches : view.launches).push_back(launch);
  }
  view.neutralShips = watch.neutralShips;
  for (std::size_t q = 1; q < watch.strikes.size(); ++q) {
    const StrikeSizes& sizes = watch.strikes[q];
    if (sizes.count > 0) view.strikeShare[q] = sizes.shares / sizes.count;
    const LaunchHabits& habits = watch.habits[q];
    if (habits.launches > 0) view.emptyingShare[q] = static_cast<double>(habits.emptying) / habits.launches;
    const Likeness& like = watch.likeness[q];
    if (like.turns >= kTurnsToJudge) view.likeness[q] = like.sum / like.turns;
    view.nearestSendRatio[q] = sendRatio(watch.nearestSends[q]);
  }
}

// What the normal level would have sent from each planet of each player in
// the turn of the table noted, from what everybody saw then.
std::array<std::array<int, kMaxPlanets + 1>, kMaxPlayers + 1> foreseenByNormal(const FleetWatch& watch,
                                                                               float lastTurn) {
  SeatView then;
  then.planetCount = watch.planetCount;
  then.turn = watch.tableTurn;
  then.lastTurn = lastTurn;
  then.planets = watch.table;
  addNoted(then, watch);
  const PlayingStyle normal = playingStyle(ComputerLevel::normal);
  std::array<std::array<int, kMaxPlanets + 1>, kMaxPlayers + 1> sent{};
  for (int q = 1; q <= kMaxPlayers; ++q) {
    if (std::any_of(then.planets.begin(), then.planets.end(), [&](const SeenPlanet& p) { return p.owner == q; })) {
      sent[static_cast<std::size_t>(q)] = foreseenSends(then, q, normal);
    }
  }
  return sent;
}

// Compares the ships that left each player's planets with what the normal
// level would have sent from them: one less the ships by which they differ,
// planet by planet, against all ships sent by either.
void noteLikeness(FleetWatch& watch, const std::array<std::array<int, kMaxPlanets + 1>, kMaxPlayers + 1>& foreseen,
                  const std::array<int, kMaxPlanets + 1>& launched) {
  for (int q = 1; q <= kMaxPlayers; ++q) {
    double apart = 0;
    double all = 0;
    for (int p = 1; p <= watch.planetCount; ++p) {
      if (watch.table[static_cast<std::size_t>(p)].owner != q) continue;
      const int seen = launched[static_cast<std::size_t>(p)];
      const int sent = foreseen[static_cast<std::size_t>(q)][static_cast<std::size_t>(p)];
      apart += std::abs(seen - sent);
      all += seen + sent;
    }
    if (all == 0) continue;
    Likeness& like = watch.likeness[static_cast<std::size_t>(q)];
    like.sum += 1 - apart / all;
    ++like.turns;
  }
}

}  // namespace

double shownToSendRatio(int owner, double ships) {
  return owner == 0 ? kNeutralShips.highest() : std::max(1.0, ships);
}

int landing(const std::array<SeenPlanet, kMaxPlanets + 1>& table, const SeenLaunch& launch, int target) {
  return launch.turn +
         resolutionsBetween(table[static_cast<std::size_t>(launch.source)], table[static_cast<std::size_t>(target)]) - 1;
}

void watchTurn(FleetWatch& watch, const SeatView& view, const std::vector<ArrivalReport>& reports) {
  if (watch.tableTurn == view.turn) return;
  if (watch.tableTurn == view.turn - 1) {
    const auto foreseen = foreseenByNormal(watch, view.lastTurn);
    std::array<int, kMaxPlanets + 1> launched{};
    noteLaunches(watch, view, reports, launched);
    noteLikeness(watch, foreseen, launched);
    noteNearestSends(watch, view, reports);
    noteStrikes(watch, reports);
    for (const ArrivalReport& report : reports) crossOff(watch, report);
    std::erase_if(watch.launches, [&](const SeenLaunch& l) { return !stillInFlight(watch, l, view.turn); });
  } else {
    watch.launches.clear();
  }
  noteNeutralShips(watch, reports);
  watch.earlierTurn = watch.tableTurn;
  watch.earlier = watch.table;
  watch.tableTurn = view.turn;
  watch.planetCount = view.planetCount;
  watch.table = shownTable(view);
}

SeatView watchedSeatView(FleetWatch& watch, const GameState& state, const std::vector<ArrivalReport>& reports,
                         int player) {
  SeatView view = seatView(state, player);
  watchTurn(watch, view, reports);
  addNoted(view, watch);
  return view;
}

}  // namespace starwrest
