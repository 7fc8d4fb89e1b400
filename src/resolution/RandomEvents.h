#pragma once

#include "core/Game.h"

namespace starwrest {

// Revolt, kill-percentage event and production event, each tried once.
void runRandomEvents(Game& game);
void revoltEvent(Game& game);
void killPercentEvent(Game& game);
void productionEvent(Game& game);
// An owned planet drawn at random.
int eventPlanet(Game& game);

}  // namespace starwrest
