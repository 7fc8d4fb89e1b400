#include "program/Calibration.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

namespace starwrest {

namespace {

constexpr int kMostWindows = 5;

bool countsAgree(std::int64_t count, std::int64_t previous) {
  if (delayUnitFromCount(count) >= kFastestDelayUnit && delayUnitFromCount(previous) >= kFastestDelayUnit) return true;
  const std::int64_t difference = count > previous ? count - previous : previous - count;
  const std::int64_t larger = std::max(count, previous);
  return difference < 200 || difference * 50 < larger;
}

}  // namespace

std::int64_t countTwoSecondWindow(const std::function<void(std::chrono::nanoseconds)>& sleep) {
  std::int64_t loopCount = 1;
  {
    // The counter is asked to stop and joined on every way out of the window.
    const std::jthread counter([&loopCount](const std::stop_token& stop) {
      while (!stop.stop_requested()) ++loopCount;
    });
    sleep(std::chrono::seconds(2));
  }
  return loopCount;
}

std::int64_t calibrateLoopSpeed(const std::function<std::int64_t()>& countWindow) {
  std::int64_t previousCount = 0;
  for (int window = 1;; ++window) {
    const std::int64_t loopCount = countWindow();
    if (countsAgree(loopCount, previousCount) || window == kMostWindows) return previousCount;
    previousCount = loopCount;
  }
}

std::int32_t delayUnitFromCount(std::int64_t previousCount) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(previousCount / 400, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace starwrest
