#pragma once

#include <functional>

namespace starwrest {

// Hang-up, termination, Ctrl+C and the other signals that end a program
// (power failure, CPU time spent, the user signals, the timers, input ready,
// the real-time signals) ask the program to stop. The handler only records the signal and wakes the wait: a byte in
// a pipe that the front ends watch while they wait. They unwind the game by
// throwing QuitRequested, so that the program can save the game and give the
// terminal back on its way out. A file grown beyond its limit and a closed
// pipe make a write fail instead of ending the program.
void recordStopSignals();

// A stop the program noticed by itself, as if the signal had come (a keyboard
// or a display that went away is a hang-up).
void recordStop(int signalNumber);

// Readable once a stop has been recorded (and from then on); -1 before the
// signals are installed.
int stopWakeDescriptor();

// 128 + the stop signal once one has come, as a shell reports a program a
// signal ended; else `otherwise`.
int exitStatusAfterStop(int otherwise);

// Throws QuitRequested once a stop signal has come.
void quitIfStopSignal();

// For a loss that cannot be unwound (the display's connection broke inside
// its library): what the program does last, answering the exit status.
// Nothing while no game is under way.
void setLastWords(std::function<int()> lastWords);

// Records a hang-up, says the last words and ends the process at once, without
// returning into the caller (a second caller, on another thread, waits for
// that end).
[[noreturn]] void stopWithoutUnwinding();

}  // namespace starwrest
