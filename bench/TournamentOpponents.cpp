/*
 * Simple rule-based players that turn a seat's view into a list of orders. The shared helpers
 * measure distance in resolutions and estimate the defenders waiting at the target, and the
 * routines differ in how much superiority they demand before sending ships. Planets are numbered
 * from 1, with 0 standing for no target, so tables indexed by planet have one entry more than
 * there are planets. Nothing is remembered between calls: fleets already under way are read from
 * the view.
 */
#include "bench/TournamentOpponents.h"

#include <algorithm>
#include <cmath>

#include "computer/BattleOdds.h"
#include "setup/NeutralPlanets.h"

namespace starwrest {

namespace {

const SeenPlanet& seen(const SeatView& view, int p) { return view.planets[static_cast<std::size_t>(p)]; }

bool own(const SeatView& view, int p) { return seen(view, p).owner == view.player; }

int arrival(const SeatView& view, int a, int b) { return resolutionsBetween(seen(view, a), seen(view, b)); }

// The nearest planet he does not own, of those `wanted` allows.
template <typename Wanted>
int nearestOther(const SeatView& view, int from, Wanted wanted) {
  int target = 0;
  for (int t = 1; t <= view.planetCount; ++t) {
    if (own(view, t) || !wanted(t)) continue;
    // The strict comparison leaves a tie with the lowest-numbered planet.
    if (target == 0 || arrival(view, from, t) < arrival(view, from, target)) target = t;
  }
  return target;
}

// What a planet he does not own holds when a fleet lands after k
// resolutions, as far as the table tells: the most for a neutral one.
int expectedDefenders(const SeatView& view, int target, int k) {
  const SeenPlanet& aim = seen(view, target);
  if (aim.owner == 0) return kNeutralShips.highest();
  // A fleet landing at the next resolution (k = 1) meets no added production; each later one adds
  // a turn's worth.
  return aim.shipsAtTurnStart + aim.production * (k - 1);
}

// A raider strikes planets no farther than this many resolutions away.
constexpr int kRaidReach = 3;

}  // namespace

std::vector<ComputerOrder> neverOrders(const SeatView&, RandomSource&) { return {}; }

std::vector<ComputerOrder> randomOrders(const SeatView& view, RandomSource& random) {
  std::vector<ComputerOrder> orders;
  for (int p = 1; p <= view.planetCount; ++p) {
    const int ships = seen(view, p).ships;
    // The coin is tossed only for his own planets that have ships, so the number of draws depends
    // on the position.
    if (!own(view, p) || ships == 0 || random.next() < 0.5f) continue;
    orders.push_back({p, randomInt(random, view.planetCount), randomInt(random, ships)});
  }
  return orders;
}

std::vector<ComputerOrder> greedyOrders(const SeatView& view, RandomSource&) {
  std::vector<ComputerOrder> orders;
  for (int p = 1; p <= view.planetCount; ++p) {
    if (!own(view, p)) continue;
    const int target = nearestOther(view, p, [](int) { return true; });
    if (target == 0) continue;
    const int ships = seen(view, p).ships;
    // Passing k = 1 leaves production during the flight out of account. Against a neutral planet
    // counted as 10, 16 ships go (32 > 30) but 15 stay.
    if (ships * 2 > expectedDefenders(view, target, 1) * 3) orders.push_back({p, target, ships});
  }
  return orders;
}

std::vector<ComputerOrder> cautiousOrders(const SeatView& view, RandomSource&) {
  std::vector<int> heading(static_cast<std::size_t>(view.planetCount) + 1);
  // Ships on their way, and below those ordered in this same call, rule a planet out as a target,
  // so two of his planets never pick the same one.
  for (const OwnFleet& fleet : view.fleets) heading[static_cast<std::size_t>(fleet.destination)] += fleet.ships;
  std::vector<ComputerOrder> orders;
  for (int p = 1; p <= view.planetCount; ++p) {
    if (!own(view, p)) continue;
    const int spare = seen(view, p).ships / 2;
    const int target = nearestOther(view, p, [&](int t) {
      return heading[static_cast<std::size_t>(t)] == 0 && spare > 2 * expectedDefenders(view, t, arrival(view, p, t));
    });
    if (target == 0) continue;
    // The filter required spare to exceed twice the defenders, so this number never exceeds spare.
    // Against 10 defenders it sends 21, which takes a planet holding at least 42.
    const int ships = 2 * expectedDefenders(view, target, arrival(view, p, target)) + 1;
    orders.push_back({p, target, ships});
    heading[static_cast<std::size_t>(target)] += ships;
  }
  return orders;
}

OrderRoutine raider(double fraction) {
  return [fraction](const SeatView& view, RandomSource&) {
    // Ships not yet committed, by planet. Strikes on opponents draw on them first, lower-numbered
    // targets before higher ones, and neutral planets get what remains.
    std::vector<int> spare(static_cast<std::size_t>(view.planetCount) + 1);
    for (int p = 1; p <= view.planetCount; ++p) {
      if (own(view, p)) spare[static_cast<std::size_t>(p)] = seen(view, p).ships;
    }
    std::vector<ComputerOrder> orders;
    for (int t = 1; t <= view.planetCount; ++t) {
      const SeenPlanet& aim = seen(view, t);
      if (aim.owner == 0 || aim.owner == view.player) continue;
      for (int k = 1; k <= kRaidReach; ++k) {
        // With a fraction of 0.3, 25 ships shown, production 10 and k = 2 this is 8 + 10 + 1 = 19.
        const int needed = static_cast<int>(std::ceil(fraction * aim.shipsAtTurnStart)) + aim.production * (k - 1) + 1;
        int together = 0;
        for (int s = 1; s <= view.planetCount; ++s) {
          // Only planets exactly k resolutions away count, because orders given now land together
          // only from equal distances.
          if (own(view, s) && arrival(view, s, t) == k) together += spare[static_cast<std::size_t>(s)];
        }
        // Nothing is deducted until the whole strike is covered, so a strike that falls short ties
        // up no ships.
        if (together < needed) continue;
        int left = needed;
        for (int s = 1; s <= view.planetCount && left > 0; ++s) {
          if (!own(view, s) || arrival(view, s, t) != k) continue;
          const int ships = std::min(left, spare[static_cast<std::size_t>(s)]);
          if (ships == 0) continue;
          orders.push_back({s, t, ships});
          spare[static_cast<std::size_t>(s)] -= ships;
          left -= ships;
        }
        // The soonest landing that suffices is used, and each target is struck at most once per
        // call.
        break;
      }
    }
    std::vector<bool> aimed(static_cast<std::size_t>(view.planetCount) + 1);
    for (const OwnFleet& fleet : view.fleets) aimed[static_cast<std::size_t>(fleet.destination)] = true;
    const int taking = 3 * kNeutralShips.highest() / 2;
    for (int p = 1; p <= view.planetCount; ++p) {
      if (!own(view, p) || spare[static_cast<std::size_t>(p)] < taking) continue;
      // Neutral planets already aimed at by a fleet or by an earlier order here are skipped.
      const int target = nearestOther(view, p, [&](int t) { return seen(view, t).owner == 0 && !aimed[static_cast<std::size_t>(t)]; });
      if (target == 0) continue;
      orders.push_back({p, target, taking});
      aimed[static_cast<std::size_t>(target)] = true;
    }
    return orders;
  };
}

}  // namespace starwrest
