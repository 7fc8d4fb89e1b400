#pragma once

#include "core/Game.h"

namespace starwrest {

// Title, setup, galaxy, turns, the end-of-game question and the final table.
void runMainSequence(Game& game);
// The red box asking whether to resolve the fleets still in flight.
void endOfGame(Game& game);

}  // namespace starwrest
