#pragma once

namespace starwrest {

// Puts the terminal back in order when the program dies of a signal: a crash
// or SIGQUIT restores it and then goes on as it would have (core dump and all).
// Ctrl+C, termination and hang-up are stop signals: the game unwinds and the
// front end gives the terminal back on the way out.
void restoreTerminalOnSignals();

// Whether curses holds the terminal, so the handlers know to give it back.
void setCursesActive(bool active);

}  // namespace starwrest
