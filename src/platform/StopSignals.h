#pragma once

#include <chrono>

namespace starwrest {

// No wait of a front end lasts longer than this without a look for a stop signal.
constexpr auto kStopSignalCheck = std::chrono::milliseconds(50);

// Hang-up, termination and Ctrl+C ask the program to stop. The handler only
// records the signal; the front ends look at the record whenever they wait and
// unwind the game by throwing QuitRequested, so that the program can save the
// game and give the terminal back on its way out.
void recordStopSignals();

// 128 + the stop signal once one has come, as a shell reports a program a
// signal ended; else `otherwise`.
int exitStatusAfterStop(int otherwise);

// Throws QuitRequested once a stop signal has come.
void quitIfStopSignal();

}  // namespace starwrest
