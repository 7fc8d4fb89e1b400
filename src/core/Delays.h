#pragma once

#include <chrono>
#include <cstdint>

#include "core/Game.h"

namespace starwrest {

// One delay unit lasts 5 ms, the length the calibration gives it on any PC.
constexpr auto kDelayUnitLength = std::chrono::milliseconds(5);

// Pauses for n delay units; returns at once when n <= 0 or delayUnit is 0.
void pauseTicks(Game& game, std::int32_t n);

// Throws away the keys typed ahead, then waits for one key and discards it.
void waitAnyKey(Game& game);

}  // namespace starwrest
