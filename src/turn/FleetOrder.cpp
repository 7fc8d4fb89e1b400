#include "turn/FleetOrder.h"

#include <cmath>

namespace starwrest {

float fleetDistance(const GameState& state, int source, int destination) {
  const Planet& from = state.planets[static_cast<std::size_t>(source)];
  const Planet& to = state.planets[static_cast<std::size_t>(destination)];
  const int dx = to.mapX - from.mapX;
  const int dy = to.mapY - from.mapY;
  // The 0.0001 lets a fleet of distance exactly 2, 4, ... arrive one
  // resolution sooner.
  return std::sqrt(static_cast<float>(dx * dx + dy * dy)) - 0.0001f;
}

void insertFleet(GameState& state, const Fleet& fleet) {
  ++state.fleetCount;
  // The new fleet goes ahead of every fleet with the same distance left, so
  // the one sent earlier arrives first; rows beyond fleetCount are stale.
  int position = 1;
  while (position < state.fleetCount &&
         state.fleets[static_cast<std::size_t>(position)].distanceLeft > fleet.distanceLeft) {
    ++position;
  }
  for (int row = state.fleetCount - 1; row >= position; --row) {
    state.fleets[static_cast<std::size_t>(row + 1)] = state.fleets[static_cast<std::size_t>(row)];
  }
  state.fleets[static_cast<std::size_t>(position)] = fleet;
}

void launchFleet(Game& game, int player, int source, int destination, int ships) {
  GameState& state = game.state;
  Planet& from = state.planets[static_cast<std::size_t>(source)];
  from.ships -= ships;
  insertFleet(state, Fleet{.destination = destination,
                           .owner = player,
                           .ships = ships,
                           .killPercent = from.killPercent,
                           .distanceLeft = fleetDistance(state, source, destination)});
}

}  // namespace starwrest
