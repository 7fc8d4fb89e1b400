#pragma once

namespace starwrest {

// Hang-up, termination and Ctrl+C ask the program to stop. The handler only
// records the signal; the front ends look at the record whenever they wait and
// unwind the game by throwing QuitRequested, so that the program can save the
// game and give the terminal back on its way out.
void recordStopSignals();

// The signal that asked the program to stop, or 0 while none has.
int stopSignal();

// Throws QuitRequested once a stop signal has come.
void quitIfStopSignal();

}  // namespace starwrest
