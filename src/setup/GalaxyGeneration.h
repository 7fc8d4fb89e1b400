#pragma once

#include "core/Game.h"

namespace starwrest {

// Places the planets on the map at random until the players accept a placement.
void generateGalaxy(Game& game);

}  // namespace starwrest
