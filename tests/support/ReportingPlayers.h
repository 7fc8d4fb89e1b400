#pragma once

#include <string>

#include "platform/Cp437.h"
#include "support/ScreenText.h"
#include "support/ShowingFrontend.h"

namespace starwrest::testing {

// The players at the keyboard: they type the scripted keys at the title, the
// setup, the questions and the command line, and press the space bar whenever
// a report (a battle, an arrival, an event, the last situation) waits for a key.
class ReportingPlayers : public ShowingFrontend {
 public:
  std::optional<Key> readKey(Nanoseconds timeout) override {
    if (timeout > Nanoseconds::zero() && reportWaiting()) {
      ++reportsAnswered;
      return Key(" ");
    }
    return HeadlessFrontend::readKey(timeout);
  }

  int reportsAnswered = 0;

 private:
  bool reportWaiting() {
    const bool commandLine = rowText(shown(), 21, 49, 54) == "Turn #";
    turnsStarted_ = turnsStarted_ || commandLine;
    const bool messageBox = shown().at(20, 47).character == static_cast<std::uint8_t>(cp437::kDoubleTopLeft);
    const bool question = screenText(shown(), 1, 24, 1, 40).find("(Y/N)") != std::string::npos;
    return turnsStarted_ && messageBox && !commandLine && !question;
  }

  bool turnsStarted_ = false;
};

}  // namespace starwrest::testing
