#include "computer/Forecast.h"

#include <algorithm>
#include <cmath>

#include "computer/BattleOdds.h"
#include "computer/FleetWatch.h"
#include "computer/NearestOther.h"
#include "resolution/Standings.h"
#include "resolution/TurnResolution.h"
#include "setup/NeutralPlanets.h"
#include "turn/FleetOrder.h"

namespace starwrest {

namespace {

// Ships guessed on a neutral planet no report has shown: a little more
// than the setup puts there on average, for the planets that hold more.
constexpr double kGuessedNeutralShips = kNeutralShips.mean() + 1.5;
// The rule strikes only planets this many resolutions away at the most,
// weighs a turn of travel like this many ships, and sends up to this many
// times the ships a strike needs.
constexpr int kRuleReach = 3;
constexpr double kRuleTravelCost = 8;
constexpr double kRuleOverkill = 2;
// Ships that land this many resolutions after a planet emptied itself meet
// no more than it produced meanwhile.
constexpr int kStrikeBackReach = 2;
// A player who empties his planets and whose planets were not yet seen
// sending all or keeping all is taken to send them at their nearest planet
// once they show this many times what it shows.
constexpr double kGuessedSendRatio = 1.25;
// Without the table of the turn before, which shows what each player kept,
// every player is taken to keep this share of his ships at home.
constexpr double kUnseenKeep = 0.5;

}  // namespace

Forecast::Forecast(const SeatView& view, const std::array<double, kMaxPlayers + 1>& keeps,
                   const ForeseenOrders& foreseen)
    : view_(view), keeps_(keeps) {
  const int planets = view.planetCount;
  for (int a = 1; a <= planets; ++a) {
    const SeenPlanet& from = view.planets[static_cast<std::size_t>(a)];
    for (int b = 1; b <= planets; ++b) {
      const SeenPlanet& to = view.planets[static_cast<std::size_t>(b)];
      distance_[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
          fleetDistance(from.mapX, from.mapY, to.mapX, to.mapY);
      arrival_[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = resolutionsBetween(from, to);
    }
  }
  resolutionsLeft_ = resolutionsLeft(view);
  if (view.earlierTurn != view.turn - 1) keeps_.fill(kUnseenKeep);
  keeps_[static_cast<std::size_t>(view.player)] = 0;

  for (int p = 1; p <= planets; ++p) {
    const SeenPlanet& seen = view.planets[static_cast<std::size_t>(p)];
    Body& body = start_.bodies[static_cast<std::size_t>(p)];
    body.owner = seen.owner;
    if (seen.owner == 0) {
      const auto& shown = view.neutralShips[static_cast<std::size_t>(p)];
      body.ships = shown ? *shown : kGuessedNeutralShips;
      body.production = kNeutralProduction.mean();
      body.kill = kNeutralKill.mean();
    } else {
      body.ships = seen.shipsAtTurnStart;
      body.production = seen.production;
      body.kill = seen.killPercent;
    }
  }
  for (const OwnFleet& fleet : view.fleets) {
    start_.flights.push_back({view.player, 0, fleet.destination, static_cast<double>(fleet.ships),
                              static_cast<double>(fleet.killPercent), fleet.distanceLeft});
  }
  // A launch seen is taken to head for the nearest planet of another player
  // or neutral one it can still reach.
  for (const SeenLaunch& seen : view.launches) {
    int target = 0;
    for (int t = 1; t <= planets; ++t) {
      if (t == seen.source || view.planets[static_cast<std::size_t>(t)].owner == seen.owner) continue;
      if (landing(view.planets, seen, t) < view.turn) continue;
      if (target == 0 || distance(seen.source, t) < distance(seen.source, target)) target = t;
    }
    if (target == 0) continue;
    const float flown = kCountdown * static_cast<float>(view.turn - seen.turn);
    start_.flights.push_back({seen.owner, seen.source, target, static_cast<double>(seen.ships),
                              static_cast<double>(seen.killPercent), distance(seen.source, target) - flown});
  }
  // The others decide this turn from the table as it shows now.
  launchedNow_ = start_.flights.size();
  const Board shown = start_;
  for (int q = 1; q <= kMaxPlayers; ++q) {
    if (q == view.player) continue;
    const auto& orders = foreseen[static_cast<std::size_t>(q)];
    if (!orders) {
      playRule(start_, q, shown);
      continue;
    }
    for (const ComputerOrder& order : *orders) launch(start_, q, order.source, order.destination, order.ships);
  }
  for (int p = 1; p <= planets; ++p) {
    if (view.planets[static_cast<std::size_t>(p)].owner == view.player) {
      start_.bodies[static_cast<std::size_t>(p)].ships = view.planets[static_cast<std::size_t>(p)].ships;
    }
  }
}

void Forecast::launch(Board& board, int player, int source, int target, double ships) const {
  Body& from = board.bodies[static_cast<std::size_t>(source)];
  from.ships -= ships;
  board.flights.push_back({player, source, target, ships, from.kill, distance(source, target)});
}

// Each planet of a player seen emptying his planets sends every ship to its
// nearest planet once it shows more than his send ratio times what that
// planet shows, as the board showed at the start of the turn (a neutral one
// counted as the most it can hold).
void Forecast::playNearestRule(Board& board, int player, const Board& shown) const {
  const double ratio = view_.nearestSendRatio[static_cast<std::size_t>(player)].value_or(kGuessedSendRatio);
  for (int s = 1; s <= view_.planetCount; ++s) {
    const Body& from = shown.bodies[static_cast<std::size_t>(s)];
    if (from.owner != player || from.ships < 1) continue;
    const int nearest = nearestOther(
        view_.planetCount, s, [&](int p) { return shown.bodies[static_cast<std::size_t>(p)].owner; },
        [&](int a, int b) { return arrival(a, b); });
    if (nearest == 0) continue;
    const Body& aim = shown.bodies[static_cast<std::size_t>(nearest)];
    if (from.ships > ratio * shownToSendRatio(aim.owner, aim.ships)) {
      launch(board, player, s, nearest, std::floor(from.ships));
    }
  }
}

// Each planet of the player strikes the planet in reach that it takes at
// the least cost in ships and travel for what the planet is worth, as the
// board showed at the start of the turn, with up to twice what it needs; a
// player who keeps nothing at home sends every ship.
void Forecast::playRule(Board& board, int player, const Board& shown) const {
  if (player != view_.player && emptiesPlanets(view_, player)) {
    playNearestRule(board, player, shown);
    return;
  }
  const double left = resolutionsLeft_;
  for (int s = 1; s <= view_.planetCount; ++s) {
    const Body& from = shown.bodies[static_cast<std::size_t>(s)];
    if (from.owner != player) continue;
    const double spare = std::floor(from.ships * (1 - keeps_[static_cast<std::size_t>(player)]));
    if (spare < 1) continue;
    int best = 0;
    double bestMerit = 0;
    double bestNeed = 0;
    for (int t = 1; t <= view_.planetCount; ++t) {
      const Body& aim = shown.bodies[static_cast<std::size_t>(t)];
      const int k = arrival(s, t);
      if (aim.owner == player || k > kRuleReach) continue;
      const double defenders = aim.ships + (aim.owner != 0 ? aim.production * (k - 1) : 0);
      const double need = attackersNeeded(defenders, averageDefenceKill(aim.kill), from.kill, 0);
      if (need > spare) continue;
      double worth = planetPoints(aim.production, aim.kill) + aim.production * (left - k);
      if (aim.owner != 0) worth *= 2;
      const double merit = worth / (need + kRuleTravelCost * k);
      if (merit > bestMerit) {
        best = t;
        bestMerit = merit;
        bestNeed = need;
      }
    }
    if (best != 0) launch(board, player, s, best, allOut(player) ? spare : std::min(spare, kRuleOverkill * bestNeed));
  }
}

void Forecast::arrive(Board& board, const Flight& flight) const {
  Body& body = board.bodies[static_cast<std::size_t>(flight.target)];
  if (body.owner == flight.owner) {
    body.ships += flight.ships;
    return;
  }
  const BattleResult result = expectedBattle(flight.ships, flight.kill, body.ships, averageDefenceKill(body.kill));
  if (result.taken) body.owner = flight.owner;
  body.ships = result.ships;
}

void Forecast::resolve(Board& board) const {
  for (Flight& flight : board.flights) flight.distanceLeft -= kCountdown;
  std::vector<Flight> arrived;
  for (const Flight& flight : board.flights) {
    if (flight.distanceLeft < 0) arrived.push_back(flight);
  }
  std::erase_if(board.flights, [](const Flight& f) { return f.distanceLeft < 0; });
  std::stable_sort(arrived.begin(), arrived.end(),
                   [](const Flight& a, const Flight& b) { return a.distanceLeft < b.distanceLeft; });
  for (const Flight& flight : arrived) arrive(board, flight);
  for (int p = 1; p <= view_.planetCount; ++p) {
    Body& body = board.bodies[static_cast<std::size_t>(p)];
    if (body.owner != 0) body.ships += body.production;
  }
}

std::array<double, kMaxPlayers + 1> Forecast::scores(const Board& board, double resolutionsAfter) const {
  std::array<double, kMaxPlayers + 1> score{};
  for (int p = 1; p <= view_.planetCount; ++p) {
    const Body& body = board.bodies[static_cast<std::size_t>(p)];
    if (body.owner == 0) continue;
    score[static_cast<std::size_t>(body.owner)] += kScorePerPlanet + body.ships + kScorePerProduction * body.production +
                                                   body.kill + body.production * resolutionsAfter;
  }
  for (const Flight& flight : board.flights) score[static_cast<std::size_t>(flight.owner)] += kScorePerShipInTransit * flight.ships;
  return score;
}

Forecast::Board Forecast::played(const std::vector<ComputerOrder>& orders) const {
  Board board = start_;
  for (const ComputerOrder& order : orders) launch(board, view_.player, order.source, order.destination, order.ships);
  return board;
}

bool Forecast::mine(int p) const { return view_.planets[static_cast<std::size_t>(p)].owner == view_.player; }

bool Forecast::allOut(int player) const { return player != view_.player && keeps_[static_cast<std::size_t>(player)] == 0; }

std::array<int, kMaxPlanets + 1> Forecast::takers(const std::vector<ComputerOrder>& orders) const {
  Board board = played(orders);
  resolve(board);
  std::array<int, kMaxPlanets + 1> taker{};
  for (int p = 1; p <= view_.planetCount; ++p) {
    const int owner = board.bodies[static_cast<std::size_t>(p)].owner;
    if (mine(p) && owner != view_.player) taker[static_cast<std::size_t>(p)] = owner;
  }
  return taker;
}

std::array<int, kMaxPlanets + 1> Forecast::unsent(const std::vector<ComputerOrder>& orders) const {
  std::array<int, kMaxPlanets + 1> left{};
  for (int p = 1; p <= view_.planetCount; ++p) {
    if (mine(p)) left[static_cast<std::size_t>(p)] = view_.planets[static_cast<std::size_t>(p)].ships;
  }
  for (const ComputerOrder& order : orders) left[static_cast<std::size_t>(order.source)] -= order.ships;
  return left;
}

std::vector<ComputerOrder> Forecast::counterstrikes(const std::vector<ComputerOrder>& orders) const {
  const std::array<int, kMaxPlanets + 1> taker = takers(orders);
  std::vector<ComputerOrder> changed = orders;
  for (int s = 1; s <= view_.planetCount; ++s) {
    const int q = taker[static_cast<std::size_t>(s)];
    if (q == 0 || !allOut(q)) continue;
    for (std::size_t f = launchedNow_; f < start_.flights.size(); ++f) {
      const Flight& strike = start_.flights[f];
      if (strike.owner != q || strike.target != s || arrival(s, strike.source) > kStrikeBackReach) continue;
      std::erase_if(changed, [&](const ComputerOrder& o) { return o.source == s; });
      const int ships = view_.planets[static_cast<std::size_t>(s)].ships;
      if (ships > 0) changed.push_back({s, strike.source, ships});
      break;
    }
  }
  return changed;
}

std::vector<ComputerOrder> Forecast::holdAgainstPartStrikes(const std::vector<ComputerOrder>& orders) const {
  const std::array<int, kMaxPlanets + 1> taker = takers(orders);
  std::vector<ComputerOrder> changed = orders;
  std::erase_if(changed, [&](const ComputerOrder& o) {
    const int q = taker[static_cast<std::size_t>(o.source)];
    return q != 0 && !allOut(q);
  });
  return changed;
}

std::vector<ComputerOrder> Forecast::strikesOnEmptied(const std::vector<ComputerOrder>& orders) const {
  std::array<int, kMaxPlanets + 1> left = unsent(orders);
  std::array<bool, kMaxPlanets + 1> struck{};
  std::vector<ComputerOrder> changed = orders;
  for (std::size_t f = launchedNow_; f < start_.flights.size(); ++f) {
    const Flight& launched = start_.flights[f];
    const int r = launched.source;
    if (!allOut(launched.owner) || struck[static_cast<std::size_t>(r)]) continue;
    struck[static_cast<std::size_t>(r)] = true;
    for (int s = 1; s <= view_.planetCount; ++s) {
      int& ships = left[static_cast<std::size_t>(s)];
      if (!mine(s) || ships <= 0 || arrival(s, r) > kStrikeBackReach) continue;
      changed.push_back({s, r, ships});
      ships = 0;
    }
  }
  return changed;
}

double Forecast::margin(const std::vector<ComputerOrder>& orders, int horizon) const {
  Board board = played(orders);
  const int steps = static_cast<int>(std::min<double>(horizon, resolutionsLeft_));
  for (int step = 0; step < steps; ++step) {
    if (step > 0) {
      const Board shown = board;
      for (int q = 1; q <= kMaxPlayers; ++q) playRule(board, q, shown);
    }
    resolve(board);
  }
  const std::array<double, kMaxPlayers + 1> score = scores(board, resolutionsLeft_ - steps);
  double best = 0;
  for (int q = 1; q <= kMaxPlayers; ++q) {
    if (q != view_.player) best = std::max(best, score[static_cast<std::size_t>(q)]);
  }
  return score[static_cast<std::size_t>(view_.player)] - best;
}

}  // namespace starwrest
