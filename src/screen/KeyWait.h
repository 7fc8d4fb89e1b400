#pragma once

#include "core/Game.h"

namespace starwrest {

// The game's wait for the next key, running the message ticker on row 25.
Key keyWait(Game& game);
// One pass of the ticker: counts a poll and scrolls when a step is due.
void tickerStep(Game& game);
// Pauses for n delay units as pauseTicks does, with the ticker running as in
// a key wait while it is on; a key typed meanwhile ends nothing and is
// thrown away.
void tickerPause(Game& game, std::int32_t n);
// Blanks the ticker's 79 columns of row 25, white on blue.
void clearTickerLine(Console& console);

}  // namespace starwrest
