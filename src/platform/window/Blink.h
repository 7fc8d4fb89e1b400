#pragma once

#include <chrono>

#include "platform/Frontend.h"
#include "platform/TextScreen.h"

namespace starwrest {

// As on a VGA display: blinking characters are shown and hidden in turn about
// a quarter second each (about twice a second), the cursor twice as fast.
constexpr Nanoseconds kBlinkPhase = std::chrono::milliseconds(250);
constexpr Nanoseconds kCursorPhase = std::chrono::milliseconds(125);

// Whether a blink of the given phase length is in its shown half at `time`.
inline bool shownAt(Nanoseconds time, Nanoseconds phase) { return (time / phase) % 2 == 0; }
inline Nanoseconds nextPhaseChange(Nanoseconds time, Nanoseconds phase) { return (time / phase + 1) * phase; }

// Whether any cell of the screen blinks now.
bool hasBlinkingCells(const TextScreen& screen);

}  // namespace starwrest
