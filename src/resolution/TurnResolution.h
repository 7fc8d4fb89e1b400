#pragma once

#include "core/Game.h"

namespace starwrest {

// Countdown, random events, arrivals and battles, production.
void resolveTurn(Game& game);
void processArrivals(Game& game);

}  // namespace starwrest
