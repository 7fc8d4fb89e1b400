#pragma once

#include "core/Game.h"

namespace starwrest {

// Countdown, random events, arrivals and battles, production.
void resolveTurn(Game& game);
// Handles every fleet whose distanceLeft is below 0, from the last row down.
void processArrivals(Game& game);

}  // namespace starwrest
