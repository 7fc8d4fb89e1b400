#pragma once

namespace starwrest {

// Puts the terminal back in order on every way out: Ctrl+C, termination and
// hang-up end the program after restoring it; a crash restores it and then
// goes on as it would have (core dump and all).
void restoreTerminalOnSignals();

// Whether curses holds the terminal, so the handlers know to give it back.
void setCursesActive(bool active);

}  // namespace starwrest
