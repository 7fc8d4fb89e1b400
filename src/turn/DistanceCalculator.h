#pragma once

#include "core/Game.h"

namespace starwrest {

// Distance and arrival turn between two planets, without showing which.
void distanceCalculator(Game& game);

}  // namespace starwrest
