#pragma once

#include "core/Game.h"

namespace starwrest {

// Title, setup, galaxy, turns, the end-of-game question and the final table.
void runMainSequence(Game& game);

}  // namespace starwrest
