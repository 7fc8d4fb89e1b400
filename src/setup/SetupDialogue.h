#pragma once

#include "core/Game.h"

namespace starwrest {

// Asks for players, turns, planets, monitor and names, and gives every planet
// its starting values.
void setupDialogue(Game& game);

}  // namespace starwrest
