#pragma once

#include <chrono>

#include "platform/Frontend.h"
#include "platform/TextScreen.h"

namespace starwrest {

// Blinking characters are shown and hidden in turn, a quarter second each:
// about twice a second, as on a PC colour display.
constexpr Nanoseconds kBlinkPhase = std::chrono::milliseconds(250);

inline bool blinkVisibleAt(Nanoseconds time) { return (time / kBlinkPhase) % 2 == 0; }
inline Nanoseconds nextBlinkChange(Nanoseconds time) { return (time / kBlinkPhase + 1) * kBlinkPhase; }

// Whether any cell of the screen blinks now.
bool hasBlinkingCells(const TextScreen& screen);

}  // namespace starwrest
