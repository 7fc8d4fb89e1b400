/*
 * Checks orders and turns them into fleets in a table that runs from the greatest distance left to
 * the least, in rows 1 to fleetCount. A launch takes the ships off the source, measures the way
 * and inserts the new row. The launch itself checks nothing, so a caller must pass the order
 * through the tests first, as sendFleet does.
 */
#include "turn/FleetOrder.h"

#include <cmath>

namespace starwrest {

// Cells (0,0) and (3,4) give the root of 25 less 0.0001, so 4.9999.
float fleetDistance(int fromX, int fromY, int toX, int toY) {
  const int dx = toX - fromX;
  const int dy = toY - fromY;
  // The 0.0001 lets a fleet of distance exactly 2, 4, ... arrive one
  // resolution sooner.
  return std::sqrt(static_cast<float>(dx * dx + dy * dy)) - 0.0001f;
}

float fleetDistance(const GameState& state, int source, int destination) {
  const Planet& from = state.planets[static_cast<std::size_t>(source)];
  const Planet& to = state.planets[static_cast<std::size_t>(destination)];
  return fleetDistance(from.mapX, from.mapY, to.mapX, to.mapY);
}

void insertFleet(GameState& state, const Fleet& fleet) {
  ++state.fleetCount;
  // The new fleet goes ahead of every fleet with the same distance left, so
  // the one sent earlier arrives first; rows beyond fleetCount are stale.
  int position = 1;
  // With 9, 5, 5, 2 in the table, a new 5 stops at row 2 and the old rows 2 to 4 move to 3 to 5.
  while (position < state.fleetCount &&
         state.fleets[static_cast<std::size_t>(position)].distanceLeft > fleet.distanceLeft) {
    ++position;
  }
  // Copying runs from the last row upwards, so no row is overwritten before it has been moved.
  for (int row = state.fleetCount - 1; row >= position; --row) {
    state.fleets[static_cast<std::size_t>(row + 1)] = state.fleets[static_cast<std::size_t>(row)];
  }
  state.fleets[static_cast<std::size_t>(position)] = fleet;
}

void launchFleet(Game& game, int player, int source, int destination, int ships) {
  GameState& state = game.state;
  Planet& from = state.planets[static_cast<std::size_t>(source)];
  // Only the current ships go down; shipsAtTurnStart keeps its value for the planet table.
  from.ships -= ships;
  insertFleet(state, Fleet{.destination = destination,
                           .owner = player,
                           .ships = ships,
                           .killPercent = from.killPercent,
                           .distanceLeft = fleetDistance(state, source, destination)});
}

// The range test comes first because the owner is read through the planet number.
bool maySendFrom(const GameState& state, int player, int planet) {
  return mayFlyTo(state, planet) && state.planets[static_cast<std::size_t>(planet)].owner == player;
}

bool mayFlyTo(const GameState& state, int planet) { return planet >= 1 && planet <= state.planetCount; }

bool maySendShips(const GameState& state, int source, int ships) {
  return ships > 0 && ships <= state.planets[static_cast<std::size_t>(source)].ships && state.fleetCount < kMaxFleets;
}

bool sendFleet(Game& game, int player, int source, int destination, int ships) {
  const GameState& state = game.state;
  // The source must pass before maySendShips runs, since that test uses it as an index.
  if (!maySendFrom(state, player, source) || !mayFlyTo(state, destination) || !maySendShips(state, source, ships)) {
    return false;
  }
  launchFleet(game, player, source, destination, ships);
  return true;
}

}  // namespace starwrest
