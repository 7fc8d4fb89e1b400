#pragma once

#include <csignal>

namespace starwrest {

// Asks the terminal for mouse reports (button presses and the wheel, in the
// SGR form) and gives its mouse back.
inline constexpr char kMouseReportsOn[] = "\033[?1000h\033[?1006h";
inline constexpr char kMouseReportsOff[] = "\033[?1006l\033[?1000l";

// Puts the terminal back in order when the program dies of a signal (its
// modes and its mouse): a crash or SIGQUIT restores it and then goes on as it would have (core dump and all).
// Ctrl+C, termination and hang-up are stop signals: the game unwinds and the
// front end gives the terminal back on the way out.
void restoreTerminalOnSignals();

// Once curses has taken the terminal: Ctrl+Z gives the terminal's mouse back
// too while the program is stopped, and asks for it again when it goes on.
void giveMouseBackWhileSuspended();

// A stop the program cannot catch (SIGSTOP from elsewhere) gives curses no
// chance to give the terminal back and to take it again when the program
// goes on; meanwhile the shell sets its own modes (echo, line editing). From
// noteContinues on, the continue signal is noted, let in only while the
// program waits with waitMask (so that it ends the wait); continued answers
// whether it came since it was last asked.
void noteContinues();
void stopNotingContinues();
const sigset_t* waitMask();
bool continued();

// Whether curses holds the terminal, so the handlers know to give it back.
void setCursesActive(bool active);

}  // namespace starwrest
