#include "platform/StopSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/Frontend.h"

namespace starwrest {

namespace {

constexpr std::initializer_list<int> kNamedStopSignals = {SIGHUP,  SIGTERM, SIGINT,    SIGPWR,  SIGXCPU, SIGUSR1,
                                                          SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGIO,   SIGSTKFLT};

// Every signal whose default action ends the program without a core dump: the
// named ones and the real-time ones, which nothing in the program uses.
std::vector<int> stopSignals() {
  std::vector<int> signals(kNamedStopSignals);
  for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber) signals.push_back(signalNumber);
  return signals;
}

volatile std::sig_atomic_t recordedSignal = 0;
int wakeRead = -1;
int wakeWrite = -1;

std::function<int()>& lastWordsHook() {
  static std::function<int()> hook;
  return hook;
}

// The first signal decides; a second one (Ctrl+C pressed again while the
// game is being saved) changes nothing and cuts nothing short.
extern "C" void recordSignal(int signalNumber) {
  if (recordedSignal != 0) return;
  recordedSignal = signalNumber;
  if (wakeWrite >= 0) {
    const char wake = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(wakeWrite, &wake, 1);
  }
}

void makeWakePipe() {
  int ends[2];
  if (wakeRead >= 0 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wakeRead = ends[0];
  wakeWrite = ends[1];
}

}  // namespace

void recordStopSignals() {
  makeWakePipe();
  struct sigaction action = {};
  action.sa_handler = recordSignal;
  action.sa_flags = SA_RESTART;
  // While one is recorded the others wait, so that one cannot slip in between
  // the handler's look at the record and its write.
  sigemptyset(&action.sa_mask);
  const std::vector<int> signals = stopSignals();
  for (int signalNumber : signals) sigaddset(&action.sa_mask, signalNumber);
  for (int signalNumber : signals) sigaction(signalNumber, &action, nullptr);
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

void recordStop(int signalNumber) {
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &previous);
  recordSignal(signalNumber);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

int stopWakeDescriptor() { return wakeRead; }

int exitStatusAfterStop(int otherwise) { return recordedSignal != 0 ? 128 + recordedSignal : otherwise; }

void quitIfStopSignal() {
  if (recordedSignal != 0) throw QuitRequested{};
}

void setLastWords(std::function<int()> lastWords) { lastWordsHook() = std::move(lastWords); }

void stopWithoutUnwinding() {
  // Another thread of the display's library may meet the same loss: the
  // first one says the last words, the others wait for the end.
  static std::atomic<bool> ending = false;
  if (ending.exchange(true)) {
    for (;;) ::pause();
  }
  recordStop(SIGHUP);
  const std::function<int()> lastWords = std::exchange(lastWordsHook(), nullptr);
  ::_exit(lastWords ? lastWords() : exitStatusAfterStop(1));
}

}  // namespace starwrest
