#pragma once

#include "computer/ComputerPlayers.h"
#include "core/Game.h"

namespace starwrest {

// Plays turns until turn passes lastTurn.
void runTurns(Game& game, ComputerPlayers& computers);
// The same from a loaded game: its turn goes on with the entry from the first
// player, under the standings the file holds, as after a load from the menu.
void resumeTurns(Game& game, ComputerPlayers& computers);
// Every player's entry within one turn.
void enterMoves(Game& game, ComputerPlayers& computers);

}  // namespace starwrest
