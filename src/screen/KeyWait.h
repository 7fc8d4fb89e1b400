#pragma once

#include "core/Game.h"

namespace starwrest {

// The game's wait for the next key, running the message ticker on row 25.
Key keyWait(Game& game);
// One pass of the ticker: counts a poll and scrolls when a step is due.
void tickerStep(Game& game);

}  // namespace starwrest
