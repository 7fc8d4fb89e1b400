#pragma once

#include <string>
#include <vector>

#include "support/ScreenText.h"
#include "support/ShowingFrontend.h"

namespace starwrest::testing {

// A headless front end that remembers the message box (rows 21..23, columns
// 48..79) as it stood each time a key was taken, and at each pause.
class RecordingFrontend : public ShowingFrontend {
 public:
  std::optional<Key> readKey(Nanoseconds timeout) override {
    auto key = HeadlessFrontend::readKey(timeout);
    if (key) reports.push_back(screenText(shown(), 21, 23, 48, 79));
    return key;
  }
  void sleepFor(Nanoseconds duration) override {
    HeadlessFrontend::sleepFor(duration);
    pausedReports.push_back(screenText(shown(), 21, 23, 48, 79));
  }

  std::vector<std::string> reports;
  std::vector<std::string> pausedReports;
};

}  // namespace starwrest::testing
