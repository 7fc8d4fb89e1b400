#pragma once

#include "core/Game.h"

namespace starwrest {

// Plays turns until turn passes lastTurn.
void runTurns(Game& game);
// Every player's entry within one turn.
void enterMoves(Game& game);

}  // namespace starwrest
