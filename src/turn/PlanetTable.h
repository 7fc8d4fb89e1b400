#pragma once

#include "core/Game.h"

namespace starwrest {

// The map, then the planet status table over columns 1..40.
void showPlanetTable(Game& game);

}  // namespace starwrest
