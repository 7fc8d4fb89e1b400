#pragma once

#include "core/Game.h"

namespace starwrest {

enum class EntryOutcome { Done, Back };

// One player's hidden command line.
EntryOutcome enterOrders(Game& game, int player);
// Sends ships from source to destination as a new fleet of the player.
void launchFleet(Game& game, int player, int source, int destination, int ships);
// Puts a fleet into the table, keeping the order by distance left.
void insertFleet(GameState& state, const Fleet& fleet);
float fleetDistance(const GameState& state, int source, int destination);

}  // namespace starwrest
