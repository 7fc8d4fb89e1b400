/*
 * Rebuilds the table as a rival would see it from what the seat knows, then runs the ordinary
 * planner on it to foresee his orders. His launches show no destination, so each is matched to the
 * target the planner would rate best and becomes a fleet of his.
 */
#include "computer/RivalView.h"

#include "computer/ComputerOrders.h"
#include "computer/FleetWatch.h"
#include "computer/SeatReckoning.h"
#include "resolution/TurnResolution.h"

namespace starwrest {

namespace {

// The planet a player of the style would have struck with the launch: of
// those it can still reach and take, the one its planner would weigh best.
int likelyTarget(const SeatReckoning& board, const SeenLaunch& launch) {
  int best = 0;
  double bestMerit = 0;
  for (int t = 1; t <= board.view().planetCount; ++t) {
    // The board is built for the rival, so mine() means his planets here. A planet the launch
    // would have reached before this turn cannot be its target, since it is still in flight.
    if (board.mine(t) || landing(board.view().planets, launch, t) < board.view().turn) continue;
    const int k = board.arrival(launch.source, t);
    const int ships = board.needed(launch.source, t, k);
    if (ships > launch.ships) continue;
    const double merit = board.merit(t, k, ships);
    if (merit > bestMerit) {
      best = t;
      bestMerit = merit;
    }
  }
  return best;
}

}  // namespace

SeatView rivalView(const SeatView& view, int rival, const PlayingStyle& style) {
  SeatView seen = view;
  seen.player = rival;
  seen.fleets.clear();
  seen.launches = view.ownLaunches;
  seen.ownLaunches.clear();
  for (const SeenLaunch& launch : view.launches) {
    (launch.owner == rival ? seen.ownLaunches : seen.launches).push_back(launch);
  }
  // Must follow the change of player: just the rival's planets keep a current count, the seat's
  // own drop to 0.
  for (SeenPlanet& planet : seen.planets) planet.ships = planet.owner == rival ? planet.shipsAtTurnStart : 0;
  std::vector<OwnFleet> fleets;
  const SeatReckoning board(seen, style);
  for (const SeenLaunch& launch : seen.ownLaunches) {
    const int target = likelyTarget(board, launch);
    // A launch that could take nothing gets no fleet, though it stays among his launches.
    if (target == 0) continue;
    // A launch of turn 5 looked at in turn 7 has two countdowns behind it.
    const float flown = kCountdown * static_cast<float>(view.turn - launch.turn);
    fleets.push_back({target, launch.ships, launch.killPercent, board.distance(launch.source, target) - flown});
  }
  seen.fleets = std::move(fleets);
  return seen;
}

std::vector<ComputerOrder> foreseenOrders(const SeatView& view, int rival, const PlayingStyle& style) {
  // Seeded by the turn alone, so repeated calls within a turn draw the same chances.
  RandomSource chance(static_cast<std::uint64_t>(view.turn));
  return decideOrders(rivalView(view, rival, style), style, chance);
}

std::array<int, kMaxPlanets + 1> sendsOf(const std::vector<ComputerOrder>& orders) {
  std::array<int, kMaxPlanets + 1> sent{};
  for (const ComputerOrder& order : orders) sent[static_cast<std::size_t>(order.source)] += order.ships;
  return sent;
}

std::array<int, kMaxPlanets + 1> foreseenSends(const SeatView& view, int rival, const PlayingStyle& style) {
  return sendsOf(foreseenOrders(view, rival, style));
}

}  // namespace starwrest
