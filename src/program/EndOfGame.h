#pragma once

#include "core/Game.h"

namespace starwrest {

// The red box asking whether to resolve the fleets still in flight; on Y the
// turns are resolved until none is left.
void endOfGame(Game& game);

}  // namespace starwrest
