#pragma once

#include "core/Game.h"

namespace starwrest {

// Plays turns until turn passes lastTurn.
void runTurns(Game& game);
// The same from a loaded game: its turn goes on with the entry from the first
// player, under the standings the file holds, as after a load from the menu.
void resumeTurns(Game& game);
// Every player's entry within one turn.
void enterMoves(Game& game);

}  // namespace starwrest
