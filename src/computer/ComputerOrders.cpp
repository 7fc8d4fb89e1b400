#include "computer/ComputerOrders.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "computer/BattleOdds.h"
#include "computer/PlayingStyle.h"
#include "resolution/Standings.h"
#include "resolution/TurnResolution.h"
#include "turn/FleetOrder.h"

namespace starwrest {

namespace {

// What a neutral planet is worth on average: production 0..10, kill 20..49.
constexpr double kNeutralProduction = 5;
constexpr double kNeutralKill = 35;
// The defence a neutral planet adds on average to that.
constexpr double kNeutralBonus = kDefenceBonusBase + (kDefenceBonusRange + 1) / 2.0;
// Turns of travel weigh like this many ships when attacks are compared.
constexpr double kShipsPerResolution = 3;
// A planet of an opponent who is not the strongest counts this much more
// than a neutral one.
constexpr double kOtherEnemyWeight = 1.3;
// Spare ships below this stay where they are rather than travel.
constexpr int kSmallestTransfer = 5;

class Planner {
 public:
  Planner(const SeatView& view, ComputerLevel level, RandomSource& random)
      : view_(view), style_(playingStyle(level)), random_(random) {
    for (const OwnFleet& fleet : view.fleets) at(heading_, fleet.destination) += fleet.ships;
    leader_ = strongestRival();
    for (int p = 1; p <= view.planetCount; ++p) {
      if (mine(p)) at(spare_, p) = std::max(0, planet(p).ships - reserve(p));
    }
  }

  std::vector<ComputerOrder> plan() {
    if (style_.weighOdds) {
      attackWeighed();
    } else {
      attackBlindly();
    }
    if (style_.gather) gatherForStrike();
    if (style_.parkAtEnd && lastResolution()) park();
    return orders_;
  }

 private:
  static int& at(std::array<int, kMaxPlanets + 1>& table, int p) { return table[static_cast<std::size_t>(p)]; }
  const SeenPlanet& planet(int p) const { return view_.planets[static_cast<std::size_t>(p)]; }
  bool mine(int p) const { return planet(p).owner == view_.player; }
  bool neutral(int p) const { return planet(p).owner == 0; }
  int spare(int p) { return at(spare_, p); }

  float distance(int a, int b) const {
    return fleetDistance(planet(a).mapX, planet(a).mapY, planet(b).mapX, planet(b).mapY);
  }
  int arrival(int a, int b) const { return resolutionsToArrive(distance(a, b)); }
  // Resolutions still to come, this turn's included.
  int resolutionsLeft() const { return static_cast<int>(std::floor(view_.lastTurn)) - view_.turn + 1; }
  bool lastResolution() const { return resolutionsLeft() == 1; }

  // The kill percentage a planet defends with. A neutral planet's is not
  // shown: it is taken as the average, and the ships expected there are
  // reckoned on the safe side.
  double defenceKill(int p) const {
    if (neutral(p)) return kNeutralKill + kNeutralBonus;
    return std::min<double>(kHighestDefenderKill, planet(p).killPercent + style_.defenceBonus);
  }

  // The ships to hold on an own planet against the strongest single enemy
  // planet that can strike it soon; fleets fight one by one, so the biggest
  // one is the danger. Production before the strike and own fleets on the
  // way count towards the defence.
  int reserve(int p) const {
    if (style_.alertResolutions == 0) return 0;
    double hold = 0;
    for (int e = 1; e <= view_.planetCount; ++e) {
      if (mine(e) || neutral(e)) continue;
      const int k = arrival(e, p);
      if (k > style_.alertResolutions) continue;
      const double force = planet(e).shipsAtTurnStart * style_.reserveShare;
      const double needed = force * std::sqrt(planet(e).killPercent / defenceKill(p));
      hold = std::max(hold, needed - planet(p).production * (k - 1));
    }
    return static_cast<int>(std::ceil(std::max(0.0, hold - heading_[static_cast<std::size_t>(p)])));
  }

  // Attackers from `source` that take `target` when they arrive.
  int needed(int source, int target) const {
    const int k = arrival(source, target);
    const double defenders = neutral(target) ? style_.neutralDefenders
                                             : planet(target).shipsAtTurnStart + planet(target).production * (k - 1);
    return attackersNeeded(defenders, defenceKill(target), planet(source).killPercent, style_.margin);
  }

  // The opponent whose planets show the highest score: the one to beat.
  int strongestRival() const {
    std::array<double, kMaxPlayers + 1> shown{};
    for (int p = 1; p <= view_.planetCount; ++p) {
      const SeenPlanet& seen = planet(p);
      if (seen.owner == 0 || seen.owner == view_.player) continue;
      const double figures = seen.shipsAtTurnStart + seen.killPercent;
      shown[static_cast<std::size_t>(seen.owner)] +=
          kScorePerPlanet + kScorePerProduction * static_cast<double>(seen.production) + figures;
    }
    return static_cast<int>(std::max_element(shown.begin(), shown.end()) - shown.begin());
  }

  // What taking the planet after k resolutions adds to the final score; a
  // planet of the strongest rival is also taken from the one to beat.
  double worth(int target, int k) const {
    const int producing = resolutionsLeft() - k + 1;
    if (producing <= 0) return 0;
    const double production = neutral(target) ? kNeutralProduction : planet(target).production;
    const double kill = neutral(target) ? kNeutralKill : planet(target).killPercent;
    const double value = kScorePerPlanet + kScorePerProduction * production + kill + production * producing;
    if (neutral(target)) return value;
    return planet(target).owner == leader_ ? 2 * value : kOtherEnemyWeight * value;
  }

  void send(int source, int destination, int ships) {
    orders_.push_back({source, destination, ships});
    at(spare_, source) -= ships;
    at(heading_, destination) += ships;
  }

  bool mayLaunch() const { return static_cast<int>(orders_.size()) < style_.launchesPerTurn; }

  struct Strike {
    int source = 0;
    int target = 0;
    int ships = 0;
    double merit = 0;
  };

  // The best attack that one planet can make alone, by worth per ship and
  // per turn of travel.
  Strike bestStrike() {
    Strike best;
    for (int t = 1; t <= view_.planetCount; ++t) {
      if (mine(t) || at(heading_, t) > 0) continue;
      for (int s = 1; s <= view_.planetCount; ++s) {
        if (!mine(s) || spare(s) == 0) continue;
        const int ships = needed(s, t);
        if (ships > spare(s)) continue;
        const int k = arrival(s, t);
        const double merit =
            worth(t, k) / (ships + kShipsPerResolution * k) * (1 + 0.05 * random_.next());
        if (merit > best.merit) best = {s, t, ships, merit};
      }
    }
    return best;
  }

  void attackWeighed() {
    while (mayLaunch()) {
      const Strike strike = bestStrike();
      if (strike.merit <= 0) return;
      const int more = static_cast<int>(strike.ships * style_.overkill);
      const int ships = std::max(strike.ships, std::min(spare(strike.source), more));
      send(strike.source, strike.target, ships);
    }
  }

  // The planet with the most ships sends about half of them to the nearest
  // planet it does not own.
  void attackBlindly() {
    int source = 0;
    for (int p = 1; p <= view_.planetCount; ++p) {
      if (mine(p) && (source == 0 || spare(p) > spare(source))) source = p;
    }
    if (source == 0 || spare(source) < 2) return;
    int target = 0;
    for (int t = 1; t <= view_.planetCount; ++t) {
      if (mine(t) || at(heading_, t) > 0) continue;
      if (target == 0 || distance(source, t) < distance(source, target)) target = t;
    }
    if (target == 0) return;
    const double share = 0.4 + 0.3 * random_.next();
    send(source, target, std::max(1, static_cast<int>(spare(source) * share)));
  }

  // The own planet nearest to `target`.
  int nearestOwn(int target) const {
    int hub = 0;
    for (int p = 1; p <= view_.planetCount; ++p) {
      if (mine(p) && (hub == 0 || distance(p, target) < distance(hub, target))) hub = p;
    }
    return hub;
  }

  // For the best target that no planet can take alone, the planets near the
  // one closest to it send it their spare ships, to strike as one fleet.
  void gatherForStrike() {
    int target = 0;
    double bestMerit = 0;
    for (int t = 1; t <= view_.planetCount; ++t) {
      if (mine(t) || at(heading_, t) > 0) continue;
      const int hub = nearestOwn(t);
      if (hub == 0) return;
      const int k = arrival(hub, t);
      const double merit = worth(t, k) / (needed(hub, t) + kShipsPerResolution * k);
      if (merit > bestMerit) {
        bestMerit = merit;
        target = t;
      }
    }
    if (target == 0) return;
    const int hub = nearestOwn(target);
    for (int s = 1; s <= view_.planetCount && mayLaunch(); ++s) {
      if (!mine(s) || s == hub || spare(s) < kSmallestTransfer) continue;
      if (arrival(s, hub) + arrival(hub, target) > resolutionsLeft()) continue;
      if (arrival(s, hub) > 3) continue;
      send(s, hub, spare(s));
    }
  }

  // Ships in flight count a little more in the final table than ships at
  // home: in the last turn idle ships leave for an own planet too far away
  // to reach before the game ends.
  void park() {
    for (int s = 1; s <= view_.planetCount && mayLaunch(); ++s) {
      if (!mine(s) || spare(s) == 0) continue;
      for (int f = 1; f <= view_.planetCount; ++f) {
        if (mine(f) && arrival(s, f) > 1) {
          send(s, f, spare(s));
          break;
        }
      }
    }
  }

  const SeatView& view_;
  PlayingStyle style_;
  RandomSource& random_;
  std::array<int, kMaxPlanets + 1> spare_{};
  std::array<int, kMaxPlanets + 1> heading_{};
  int leader_ = 0;
  std::vector<ComputerOrder> orders_;
};

}  // namespace

std::vector<ComputerOrder> decideOrders(const SeatView& view, ComputerLevel level, RandomSource& random) {
  return Planner(view, level, random).plan();
}

}  // namespace starwrest
