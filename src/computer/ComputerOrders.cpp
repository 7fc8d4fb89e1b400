#include "computer/ComputerOrders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "computer/BattleOdds.h"
#include "computer/FleetWatch.h"
#include "computer/PlayingStyle.h"
#include "resolution/Standings.h"
#include "resolution/TurnResolution.h"
#include "turn/FleetOrder.h"

namespace starwrest {

namespace {

// What a neutral planet is worth on average: production 0..10, kill 20..49.
constexpr double kNeutralProduction = 5;
constexpr double kNeutralKill = 35;
// The defence bonus a planet rolls on average.
constexpr double kAverageBonus = kDefenceBonusBase + (kDefenceBonusRange + 1) / 2.0;
// Turns of travel weigh like this many ships when attacks are compared.
constexpr double kShipsPerResolution = 3;
// A planet of an opponent who is not the strongest counts this much more
// than a neutral one.
constexpr double kOtherEnemyWeight = 1.3;
// Attackers added, in units of the square root of the defenders, against
// a neutral planet whose ships a report showed: only the dice are unknown.
constexpr double kKnownNeutralMargin = 2;
// Spare ships below this stay where they are rather than travel.
constexpr int kSmallestTransfer = 5;
// What an owned planet scores besides its ships.
double planetPoints(double production, double kill) { return kScorePerPlanet + kScorePerProduction * production + kill; }
// Farther than any two planets lie apart.
constexpr float kFar = 100;

class Planner {
 public:
  Planner(const SeatView& view, ComputerLevel level, RandomSource& random)
      : view_(view), style_(playingStyle(level)), random_(random) {
    for (const OwnFleet& fleet : view.fleets) at(heading_, fleet.destination) += fleet.ships;
    leader_ = strongestRival();
    estimateKeeps();
    for (int p = 1; p <= view.planetCount; ++p) {
      if (mine(p)) at(spare_, p) = planet(p).ships - (style_.heldShipCost > 0 ? guard(p) : 0);
    }
  }

  std::vector<ComputerOrder> plan() {
    if (style_.weighOdds) {
      attackWeighed();
      if (style_.joinStrikes) attackJointly();
    } else {
      attackBlindly();
    }
    if (style_.forward) moveForward();
    if (style_.lastShipsInFlight && resolutionsLeft() == 1) flyPastTheEnd();
    return orders_;
  }

 private:
  static int& at(std::array<int, kMaxPlanets + 1>& table, int p) { return table[static_cast<std::size_t>(p)]; }
  static double at(const std::array<double, kMaxPlayers + 1>& table, int q) {
    return table[static_cast<std::size_t>(q)];
  }
  const SeenPlanet& planet(int p) const { return view_.planets[static_cast<std::size_t>(p)]; }
  bool mine(int p) const { return planet(p).owner == view_.player; }
  bool neutral(int p) const { return planet(p).owner == 0; }
  int spare(int p) { return at(spare_, p); }

  float distance(int a, int b) const {
    return fleetDistance(planet(a).mapX, planet(a).mapY, planet(b).mapX, planet(b).mapY);
  }
  int arrival(int a, int b) const { return resolutionsToArrive(distance(a, b)); }
  // Resolutions still to come, this turn's included.
  // In double: a game may be billions of turns long.
  double resolutionsLeft() const { return std::floor(static_cast<double>(view_.lastTurn)) - view_.turn + 1; }

  // The kill percentage a planet defends with. A neutral planet's is not
  // shown: it is taken as the average, and the ships expected there are
  // reckoned on the safe side.
  double defenceKill(int p) const {
    if (neutral(p)) return kNeutralKill + kAverageBonus;
    return std::min<double>(kHighestDefenderKill, planet(p).killPercent + style_.defenceBonus);
  }

  // Attackers from `source` that take `target` when they arrive after k
  // resolutions. The ships on a neutral planet no report has shown are a
  // guess already: no margin is added to it. Of an enemy planet's shown
  // ships counts the share its owner is reckoned to leave at home, and what
  // it produces until then.
  int needed(int source, int target, int k) const {
    const double attackerKill = planet(source).killPercent;
    if (neutral(target)) {
      const auto& seen = view_.neutralShips[static_cast<std::size_t>(target)];
      const double defenders = seen ? *seen : style_.neutralDefenders;
      return attackersNeeded(defenders, defenceKill(target), attackerKill, seen ? kKnownNeutralMargin : 0);
    }
    const SeenPlanet& aim = planet(target);
    const double defenders = at(keeps_, aim.owner) * aim.shipsAtTurnStart + aim.production * (k - 1);
    return attackersNeeded(defenders, defenceKill(target), attackerKill, style_.margin);
  }

  // The share of its ships each opponent left at home last turn: what his
  // planets show now, less what they produced, against what they showed
  // the turn before. Without that table, or below it, the style's guess.
  void estimateKeeps() {
    std::array<double, kMaxPlayers + 1> now{};
    std::array<double, kMaxPlayers + 1> before{};
    if (view_.earlierTurn == view_.turn - 1) {
      for (int p = 1; p <= view_.planetCount; ++p) {
        const SeenPlanet& seen = planet(p);
        const SeenPlanet& earlier = view_.earlier[static_cast<std::size_t>(p)];
        if (seen.owner == 0 || seen.owner != earlier.owner) continue;
        now[static_cast<std::size_t>(seen.owner)] += std::max(0, seen.shipsAtTurnStart - seen.production);
        before[static_cast<std::size_t>(seen.owner)] += earlier.shipsAtTurnStart;
      }
    }
    for (std::size_t q = 0; q < keeps_.size(); ++q) {
      const double seen = before[q] > 0 ? std::min(1.0, now[q] / before[q]) : 0;
      keeps_[q] = std::max(style_.enemyKeeps, seen);
    }
  }

  // The opponent whose planets show the highest score: the one to beat.
  int strongestRival() const {
    std::array<double, kMaxPlayers + 1> shown{};
    for (int p = 1; p <= view_.planetCount; ++p) {
      const SeenPlanet& seen = planet(p);
      if (seen.owner == 0 || seen.owner == view_.player) continue;
      shown[static_cast<std::size_t>(seen.owner)] += planetPoints(seen.production, seen.killPercent) + seen.shipsAtTurnStart;
    }
    return static_cast<int>(std::max_element(shown.begin(), shown.end()) - shown.begin());
  }

  // What taking the planet after k resolutions adds to the final score; a
  // planet of the strongest rival is also taken from the one to beat.
  double worth(int target, int k) const {
    const double producing = resolutionsLeft() - k + 1;
    if (producing <= 0) return 0;
    const double production = neutral(target) ? kNeutralProduction : planet(target).production;
    const double kill = neutral(target) ? kNeutralKill : planet(target).killPercent;
    const double value = planetPoints(production, kill) + production * producing;
    if (neutral(target)) return value;
    return planet(target).owner == leader_ ? 2 * value : kOtherEnemyWeight * value;
  }

  // The kill percentage an own planet defends with on an average roll.
  double averageDefence(int p) const {
    return std::min<double>(kHighestDefenderKill, planet(p).killPercent + kAverageBonus);
  }

  int landing(const SeenLaunch& launch, int target) const { return starwrest::landing(view_.planets, launch, target); }

  // The ships the planet holds back against the launches seen that could
  // land on it in this resolution. Each is thought to head for any of the
  // planets it could still reach alike.
  int guard(int p) const {
    const double production = planet(p).production;
    const double holding = planetPoints(production, planet(p).killPercent) + production * resolutionsLeft();
    const double defence = averageDefence(p);
    int held = 0;
    for (const SeenLaunch& launch : view_.launches) {
      if (landing(launch, p) != view_.turn) continue;
      int aims = 0;
      for (int t = 1; t <= view_.planetCount; ++t) {
        if (t != launch.source && landing(launch, t) >= view_.turn) ++aims;
      }
      const int ships = attackersNeeded(launch.ships, launch.killPercent, defence, 0);
      if (holding / aims > style_.heldShipCost * ships) held = std::max(held, ships);
    }
    return std::min(held, planet(p).ships);
  }

  // Whether ships seen leaving an opponent's planet could land on the planet
  // by that resolution, more than it holds by then.
  bool threatenedUntil(int p, int resolution) const {
    const double defence = averageDefence(p);
    for (const SeenLaunch& launch : view_.launches) {
      const int lands = landing(launch, p);
      if (lands < view_.turn || lands > resolution) continue;
      const int held = planet(p).ships + planet(p).production * (lands - view_.turn);
      if (attackersNeeded(launch.ships, launch.killPercent, defence, 0) > held) return true;
    }
    return false;
  }

  void send(int source, int destination, int ships) {
    orders_.push_back({source, destination, ships});
    at(spare_, source) -= ships;
    at(heading_, destination) += ships;
  }

  struct Strike {
    int source = 0;
    int target = 0;
    int ships = 0;
    double merit = 0;
  };

  // The best attack that one planet can make alone, by worth per ship and
  // per turn of travel, sized to the defence expected when it lands.
  Strike bestStrike() {
    Strike best;
    for (int t = 1; t <= view_.planetCount; ++t) {
      if (mine(t) || at(heading_, t) > 0) continue;
      for (int s = 1; s <= view_.planetCount; ++s) {
        if (!mine(s) || spare(s) == 0) continue;
        const int k = arrival(s, t);
        const int ships = needed(s, t, k);
        if (ships > spare(s)) continue;
        const double merit = worth(t, k) / (ships + kShipsPerResolution * k) * (1 + 0.05 * random_.next());
        if (merit > best.merit) best = {s, t, ships, merit};
      }
    }
    return best;
  }

  // A planet that has just been taken is held by the survivors of the
  // attack, so more than the bare need goes; a neutral planet needs less of
  // that than an enemy one, which can strike back.
  void attackWeighed() {
    for (;;) {
      const Strike strike = bestStrike();
      if (strike.merit <= 0) return;
      const double overkill = neutral(strike.target) ? style_.neutralOverkill : style_.overkill;
      const int more = static_cast<int>(strike.ships * overkill);
      send(strike.source, strike.target, std::max(strike.ships, std::min(spare(strike.source), more)));
    }
  }

  // The best attack on one target by the spare ships of several planets,
  // the nearest first, sized to the defence when the last of them lands:
  // they all land before the planet produces again if they arrive in the
  // same resolution, and the first ones wear the defence down otherwise.
  Strike bestJointStrike(std::vector<int>& sources) {
    Strike best;
    std::vector<int> order;
    for (int t = 1; t <= view_.planetCount; ++t) {
      if (mine(t) || at(heading_, t) > 0) continue;
      order.clear();
      for (int s = 1; s <= view_.planetCount; ++s) {
        if (mine(s) && spare(s) > 0 && arrival(s, t) <= style_.jointReach) order.push_back(s);
      }
      std::sort(order.begin(), order.end(), [&](int a, int b) { return arrival(a, t) < arrival(b, t); });
      int ships = 0;
      for (std::size_t i = 0; i < order.size(); ++i) {
        const int s = order[i];
        const int k = arrival(s, t);
        ships += spare(s);
        if (i == 0 || ships < needed(s, t, k)) continue;
        const double merit = worth(t, k) / (ships + kShipsPerResolution * k);
        if (merit > best.merit) {
          best = {s, t, ships, merit};
          sources.assign(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
        break;
      }
    }
    return best;
  }

  void attackJointly() {
    std::vector<int> sources;
    for (;;) {
      sources.clear();
      const Strike strike = bestJointStrike(sources);
      if (strike.merit <= 0) return;
      for (const int s : sources) send(s, strike.target, spare(s));
    }
  }

  // The planet with the most ships sends most of them to the nearest
  // neutral planet that no fleet of its own is heading for; when there is
  // none left, to the nearest planet it does not own.
  void attackBlindly() {
    int source = 0;
    for (int p = 1; p <= view_.planetCount; ++p) {
      if (mine(p) && (source == 0 || spare(p) > spare(source))) source = p;
    }
    if (source == 0 || spare(source) < 2) return;
    int target = 0;
    for (int t = 1; t <= view_.planetCount; ++t) {
      if (mine(t) || at(heading_, t) > 0) continue;
      const auto nearer = [&](int p) { return std::pair(!neutral(p), distance(source, p)); };
      if (target == 0 || nearer(t) < nearer(target)) target = t;
    }
    if (target == 0) return;
    const double share = 0.7 + 0.3 * random_.next();
    send(source, target, std::max(1, static_cast<int>(spare(source) * share)));
  }

  // How near the planet lies to the nearest planet still to take.
  float frontDistance(int p) const {
    float nearest = kFar;
    for (int t = 1; t <= view_.planetCount; ++t) {
      if (!mine(t)) nearest = std::min(nearest, distance(p, t));
    }
    return nearest;
  }

  // Idle ships move to a near own planet closer to the planets still to
  // take, so that they join the next strike from there.
  void moveForward() {
    std::array<float, kMaxPlanets + 1> front{};
    for (int p = 1; p <= view_.planetCount; ++p) {
      if (mine(p)) front[static_cast<std::size_t>(p)] = frontDistance(p);
    }
    for (int s = 1; s <= view_.planetCount; ++s) {
      if (!mine(s) || spare(s) < kSmallestTransfer) continue;
      int best = s;
      for (int f = 1; f <= view_.planetCount; ++f) {
        if (!mine(f) || arrival(s, f) > 2) continue;
        // Ships that would arrive too late to strike from there stay.
        if (arrival(s, f) + 1 > resolutionsLeft()) continue;
        if (style_.forwardOutOfReach && threatenedUntil(f, view_.turn + arrival(s, f) - 1)) continue;
        if (front[static_cast<std::size_t>(f)] + 1 < front[static_cast<std::size_t>(best)]) best = f;
      }
      if (best != s) send(s, best, spare(s));
    }
  }

  // Whether ships could land on the planet in this resolution: launches
  // seen that land now, or ships any opponent's planet in reach sends now.
  bool reachableNow(int p) const {
    for (const SeenLaunch& launch : view_.launches) {
      if (landing(launch, p) == view_.turn) return true;
    }
    for (int q = 1; q <= view_.planetCount; ++q) {
      if (!mine(q) && !neutral(q) && arrival(q, p) == 1) return true;
    }
    return false;
  }

  // In the last turn ships in flight count more than ships at base: the
  // spare ships of a planet nothing can reach now leave on a journey that
  // outlasts the game. It ends at an own planet, so that they only join it
  // when the players have the remaining conflicts resolved.
  void flyPastTheEnd() {
    for (int s = 1; s <= view_.planetCount; ++s) {
      if (!mine(s) || spare(s) == 0 || reachableNow(s)) continue;
      int destination = 0;
      for (int d = 1; d <= view_.planetCount; ++d) {
        if (!mine(d) || arrival(s, d) == 1) continue;
        if (destination == 0 || distance(s, d) < distance(s, destination)) destination = d;
      }
      if (destination != 0) send(s, destination, spare(s));
    }
  }

  const SeatView& view_;
  PlayingStyle style_;
  RandomSource& random_;
  std::array<int, kMaxPlanets + 1> spare_{};
  std::array<int, kMaxPlanets + 1> heading_{};
  std::array<double, kMaxPlayers + 1> keeps_{};
  int leader_ = 0;
  std::vector<ComputerOrder> orders_;
};

}  // namespace

std::vector<ComputerOrder> decideOrders(const SeatView& view, ComputerLevel level, RandomSource& random) {
  return Planner(view, level, random).plan();
}

}  // namespace starwrest
