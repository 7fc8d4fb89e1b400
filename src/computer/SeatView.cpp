/*
 * Turns the full game state into what one seat may know, by copying the permitted figures and
 * leaving the others at their defaults. What has to be gathered over several turns, such as
 * launches and strike shares, stays empty here, so code reading a plain view must cope with its
 * absence.
 */
#include "computer/SeatView.h"

#include <cmath>

namespace starwrest {

namespace {

// A player seen emptying a planet in this share of his launches or more
// throws everything at what he can take.
constexpr double kAllOutLaunches = 0.5;

SeenPlanet seenPlanet(const Planet& planet, int player) {
  SeenPlanet seen{.owner = planet.owner, .mapX = planet.mapX, .mapY = planet.mapY};
  // A neutral planet keeps zeros in these fields, so zero there means not shown, not an empty
  // planet.
  if (planet.owner != 0) {
    seen.shipsAtTurnStart = planet.shipsAtTurnStart;
    seen.production = planet.production;
    seen.killPercent = planet.killPercent;
  }
  if (planet.owner == player) seen.ships = planet.ships;
  return seen;
}

}  // namespace

SeatView seatView(const GameState& state, int player) {
  SeatView view{.player = player,
                .planetCount = state.planetCount,
                .turn = state.turn,
                .lastTurn = state.lastTurn,
                .planets = {},
                .fleets = {},
                .earlierTurn = 0,
                .earlier = {},
                .launches = {},
                .ownLaunches = {},
                .neutralShips = {},
                .strikeShare = {},
                .emptyingShare = {},
                .likeness = {},
                .nearestSendRatio = {}};
  for (int p = 1; p <= state.planetCount; ++p) {
    view.planets[static_cast<std::size_t>(p)] = seenPlanet(state.planets[static_cast<std::size_t>(p)], player);
  }
  // Rows count from 1; row 0 holds the sentinel that initialGameState sets, not a fleet.
  for (int row = 1; row <= state.fleetCount; ++row) {
    const Fleet& fleet = state.fleets[static_cast<std::size_t>(row)];
    if (fleet.owner != player) continue;
    view.fleets.push_back({fleet.destination, fleet.ships, fleet.killPercent, fleet.distanceLeft});
  }
  return view;
}

std::array<SeenPlanet, kMaxPlanets + 1> shownTable(const SeatView& view) {
  std::array<SeenPlanet, kMaxPlanets + 1> table = view.planets;
  for (SeenPlanet& planet : table) planet.ships = 0;
  return table;
}

bool emptiesPlanets(const SeatView& view, int player) {
  // A player with no share noted counts as 0 and so is not taken to empty his planets; exactly
  // half is enough.
  return view.emptyingShare[static_cast<std::size_t>(player)].value_or(0) >= kAllOutLaunches;
}

// A fraction in lastTurn is dropped first: with lastTurn 20.5 in turn 18, 20 - 18 + 1 leaves 3.
// Past the last turn the result is zero or less.
double resolutionsLeft(const SeatView& view) { return std::floor(static_cast<double>(view.lastTurn)) - view.turn + 1; }

}  // namespace starwrest
