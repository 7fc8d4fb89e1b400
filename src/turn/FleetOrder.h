#pragma once

#include "core/Game.h"

namespace starwrest {

// Sends ships from source to destination as a new fleet of the player. The
// fleet table must have room for it.
void launchFleet(Game& game, int player, int source, int destination, int ships);
// Puts a fleet into the table and counts it, keeping the order by distance
// left. The table must have room for it.
void insertFleet(GameState& state, const Fleet& fleet);
// The map distance less 0.0001, in single precision.
float fleetDistance(const GameState& state, int source, int destination);

}  // namespace starwrest
