#include "platform/terminal/TerminalRestore.h"

#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <initializer_list>

#include <curses.h>

namespace starwrest {

namespace {

volatile std::sig_atomic_t cursesActive = 0;
volatile std::sig_atomic_t continueCame = 0;

// The signal mask of the waits, and whether it is set.
sigset_t waitSignals;
bool waitSignalsSet = false;

extern "C" void noteContinue(int) { continueCame = 1; }

sigset_t onlyContinue() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGCONT);
  return signals;
}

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

// Curses' own handler of Ctrl+Z, which gives the terminal back, stops the
// program and takes the terminal again once it goes on.
struct sigaction cursesSuspend = {};

void writeSequence(const char* sequence, std::size_t length) {
  [[maybe_unused]] const auto written = write(STDOUT_FILENO, sequence, length);
}

// The mouse goes back with the rest of the terminal while the program is
// stopped, so that the shell gets no mouse reports meanwhile.
extern "C" void suspendWithoutMouse(int signalNumber) {
  writeSequence(kMouseReportsOff, sizeof kMouseReportsOff - 1);
  cursesSuspend.sa_handler(signalNumber);
  if (cursesActive != 0) writeSequence(kMouseReportsOn, sizeof kMouseReportsOn - 1);
}

}  // namespace

void giveMouseBackWhileSuspended() {
  struct sigaction current = {};
  if (sigaction(SIGTSTP, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0 ||
      current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN || current.sa_handler == suspendWithoutMouse) {
    return;
  }
  cursesSuspend = current;
  struct sigaction mine = current;
  mine.sa_handler = suspendWithoutMouse;
  sigaction(SIGTSTP, &mine, nullptr);
}

void restoreTerminalOnSignals() {
  struct sigaction action = {};
  action.sa_handler = restoreAndRaise;
  action.sa_flags = static_cast<int>(SA_RESETHAND);
  sigemptyset(&action.sa_mask);
  for (int signalNumber : {SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) {
    sigaction(signalNumber, &action, nullptr);
  }
}

void noteContinues() {
  struct sigaction action = {};
  action.sa_handler = noteContinue;
  sigemptyset(&action.sa_mask);
  sigaction(SIGCONT, &action, nullptr);
  const sigset_t continues = onlyContinue();
  pthread_sigmask(SIG_BLOCK, &continues, &waitSignals);
  sigdelset(&waitSignals, SIGCONT);
  waitSignalsSet = true;
}

void stopNotingContinues() {
  if (!waitSignalsSet) return;
  waitSignalsSet = false;
  std::signal(SIGCONT, SIG_DFL);
  const sigset_t continues = onlyContinue();
  pthread_sigmask(SIG_UNBLOCK, &continues, nullptr);
}

const sigset_t* waitMask() { return waitSignalsSet ? &waitSignals : nullptr; }

bool continued() {
  if (continueCame == 0) return false;
  continueCame = 0;
  return true;
}

void setCursesActive(bool active) { cursesActive = active ? 1 : 0; }

}  // namespace starwrest
