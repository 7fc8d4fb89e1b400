#pragma once

#include "core/Game.h"

namespace starwrest {

// Sends ships from source to destination as a new fleet of the player. The
// fleet table must have room for it.
void launchFleet(Game& game, int player, int source, int destination, int ships);
// Puts a fleet into the table and counts it, keeping the order by distance
// left. The table must have room for it.
void insertFleet(GameState& state, const Fleet& fleet);
// The refusals of an order, shared by the command line and the computer
// players. A source must be one of the game's planets and the player's own.
bool maySendFrom(const GameState& state, int player, int planet);
// A destination must be one of the game's planets (the source itself too).
bool mayFlyTo(const GameState& state, int planet);
// At least one ship, no more than the source holds now, and room in the table.
bool maySendShips(const GameState& state, int source, int ships);
// An order with every refusal checked: launched, or refused with nothing changed.
bool sendFleet(Game& game, int player, int source, int destination, int ships);
// The map distance less 0.0001, in single precision.
float fleetDistance(const GameState& state, int source, int destination);
// The same for two map cells.
float fleetDistance(int fromX, int fromY, int toX, int toY);

}  // namespace starwrest
