#pragma once

#include <cstdint>
#include <functional>

#include "core/Game.h"

namespace starwrest {

// Shows the calibration message, measures the loop speed with the given
// window counter and derives delayUnit, tickerDelay and the keyboard poll rate.
void startUp(Game& game, const std::function<std::int64_t()>& countWindow);

// Sets delayUnit and what follows from it (tickerDelay, the poll length).
void applyDelayUnit(Game& game, std::int32_t delayUnit);

}  // namespace starwrest
