#include "program/Calibration.h"

#include <algorithm>
#include <atomic>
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
  std::atomic<bool> counting = true;
  std::thread counter([&loopCount, &counting] {
    while (counting.load(std::memory_order_relaxed)) ++loopCount;
  });
  // The counter is told to stop and joined on every way out of the window.
  const auto stopCounter = [&counter, &counting] {
    counting = false;
    counter.join();
  };
  try {
    sleep(std::chrono::seconds(2));
  } catch (...) {
    stopCounter();
    throw;
  }
  stopCounter();
  return loopCount;
}

std::int64_t countTwoSecondWindowInSlices(const std::function<std::chrono::nanoseconds()>& now,
                                          const std::function<void(std::chrono::nanoseconds)>& sleep) {
  // The clock is read once per batch, so that the loop stays one test and one increment.
  constexpr std::int64_t kBatch = 4096;
  volatile std::int64_t loopCount = 1;
  const auto windowEnd = now() + std::chrono::seconds(2);
  for (;;) {
    const auto sliceEnd = std::min(now() + kCountingSlice, windowEnd);
    while (now() < sliceEnd) {
      const std::int64_t batchEnd = loopCount + kBatch;
      while (loopCount < batchEnd) loopCount = loopCount + 1;
    }
    // The last slice hands the thread over too: the next window's first
    // slice follows at once, and two slices in a row would hold it twice as long.
    const bool last = now() >= windowEnd;
    sleep(std::chrono::nanoseconds::zero());
    if (last) return loopCount;
  }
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
