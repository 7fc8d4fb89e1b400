#pragma once

#include "core/Game.h"

namespace starwrest {

// Owned planets add their production; every planet's shipsAtTurnStart is refreshed.
void produceShips(Game& game);

}  // namespace starwrest
