#include "platform/StopSignals.h"

#include <csignal>
#include <initializer_list>

#include "platform/Frontend.h"

namespace starwrest {

namespace {

constexpr std::initializer_list<int> kStopSignals = {SIGHUP, SIGTERM, SIGINT};

volatile std::sig_atomic_t recordedSignal = 0;

// The first signal decides; a second one (Ctrl+C pressed again while the
// game is being saved) changes nothing and cuts nothing short.
extern "C" void recordSignal(int signalNumber) {
  if (recordedSignal == 0) recordedSignal = signalNumber;
}

}  // namespace

void recordStopSignals() {
  struct sigaction action = {};
  action.sa_handler = recordSignal;
  action.sa_flags = SA_RESTART;
  // While one is recorded the others wait, so that one cannot slip in between
  // the handler's look at the record and its write.
  sigemptyset(&action.sa_mask);
  for (int signalNumber : kStopSignals) sigaddset(&action.sa_mask, signalNumber);
  for (int signalNumber : kStopSignals) sigaction(signalNumber, &action, nullptr);
}

int exitStatusAfterStop(int otherwise) { return recordedSignal != 0 ? 128 + recordedSignal : otherwise; }

void quitIfStopSignal() {
  if (recordedSignal != 0) throw QuitRequested{};
}

}  // namespace starwrest
