#pragma once

#include "core/Game.h"
#include "resolution/Arrival.h"

namespace starwrest {

// The fleet joins the ships of its owner's planet.
void reinforcePlanet(Game& game, const Arrival& arrival);

}  // namespace starwrest
