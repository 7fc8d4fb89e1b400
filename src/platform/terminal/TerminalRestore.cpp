#include "platform/terminal/TerminalRestore.h"

#include <unistd.h>

#include <csignal>
#include <initializer_list>

#include <curses.h>

namespace starwrest {

namespace {

volatile std::sig_atomic_t cursesActive = 0;

extern "C" void restoreAndRaise(int signalNumber) {
  if (cursesActive != 0) {
    cursesActive = 0;
    endwin();
    [[maybe_unused]] const auto written = write(STDOUT_FILENO, kMouseReportsOff, sizeof kMouseReportsOff - 1);
  }
  // SA_RESETHAND has put the default action back: raising again ends the
  // program as the signal would have.
  std::raise(signalNumber);
}

}  // namespace

void restoreTerminalOnSignals() {
  struct sigaction action = {};
  action.sa_handler = restoreAndRaise;
  action.sa_flags = static_cast<int>(SA_RESETHAND);
  sigemptyset(&action.sa_mask);
  for (int signalNumber : {SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
    sigaction(signalNumber, &action, nullptr);
  }
}

void setCursesActive(bool active) { cursesActive = active ? 1 : 0; }

}  // namespace starwrest
