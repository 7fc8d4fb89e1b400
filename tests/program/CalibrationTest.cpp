#include "program/Calibration.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/Frontend.h"

namespace starwrest {
namespace {

// The counts of successive windows, handed out one by one.
struct ScriptedWindows {
  std::vector<std::int64_t> counts;
  std::size_t used = 0;
  std::int64_t operator()() { return counts.at(used++); }
};

TEST(Calibration, MeasuresUntilTwoWindowsAgree) {
  const struct {
    std::vector<std::int64_t> counts;
    std::int64_t agreedCount;
    std::size_t windows;
    std::int32_t delayUnit;
  } cases[] = {
      {{790, 850}, 790, 2, 1},
      {{150}, 0, 1, 0},
      {{500, 760, 740}, 760, 3, 1},
      {{1'000'000'000, 1'010'000'000}, 1'000'000'000, 2, 2'500'000},
      {{1000, 2000, 4000, 8000, 16000, 32000}, 8000, 5, 20},
      {{4'000'000'000LL, 4'000'000'100LL}, 4'000'000'000LL, 2, 10'000'000},
      // Counts that both give the fastest delay unit agree however far apart
      // a busy machine puts them; one below it does not.
      {{1'000'000, 1'030'000, 1'040'000}, 1'000'000, 2, 2500},
      {{6'000'000'000LL, 9'000'000'000LL}, 6'000'000'000LL, 2, 15'000'000},
      {{8'000, 9'000}, 8'000, 2, 20},
      {{7'999, 9'000, 9'000}, 9'000, 3, 22},
  };
  for (const auto& c : cases) {
    ScriptedWindows windows{c.counts};
    const std::int64_t agreed = calibrateLoopSpeed(std::ref(windows));
    EXPECT_EQ(agreed, c.agreedCount) << c.counts.front();
    EXPECT_EQ(windows.used, c.windows) << c.counts.front();
    EXPECT_EQ(delayUnitFromCount(agreed), c.delayUnit) << c.counts.front();
  }
}

// The loop counts on its own thread for as long as the sleep lasts; a sleep
// cut short by a stop ends the window with the stop, not two seconds later.
TEST(Calibration, CountsWhileTheSleepLastsAndStopsWithIt) {
  const auto shortSleep = [](std::chrono::nanoseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
  EXPECT_GT(countTwoSecondWindow(shortSleep), 1000);
  EXPECT_THROW(countTwoSecondWindow([](std::chrono::nanoseconds) { throw QuitRequested{}; }), QuitRequested);
}

// On one thread the loop counts for two seconds of the clock and hands the
// thread over at least every slice, the last one too, since the next window
// follows at once; a stop during a hand-over ends the count.
TEST(Calibration, CountsInSlicesThatYield) {
  using std::chrono::milliseconds;
  std::chrono::nanoseconds clock{0};
  const auto now = [&clock] { return clock += milliseconds(1); };
  std::vector<std::chrono::nanoseconds> yields;
  const auto yield = [&](std::chrono::nanoseconds duration) {
    EXPECT_EQ(duration, std::chrono::nanoseconds::zero());
    yields.push_back(clock);
  };
  EXPECT_GT(countTwoSecondWindowInSlices(now, yield), 1000);
  EXPECT_GE(clock, std::chrono::seconds(2));
  ASSERT_GT(yields.size(), 100U);
  for (std::size_t i = 1; i < yields.size(); ++i) EXPECT_LE(yields[i] - yields[i - 1], kCountingSlice + milliseconds(3));
  EXPECT_LE(clock - yields.back(), milliseconds(3)) << "the last slice hands the thread over too";
  EXPECT_THROW(countTwoSecondWindowInSlices(now, [](std::chrono::nanoseconds) { throw QuitRequested{}; }), QuitRequested);
}

TEST(Calibration, DelayUnitStaysWithin32Bits) {
  EXPECT_EQ(delayUnitFromCount(std::int64_t{1} << 50), INT32_MAX);
}

}  // namespace
}  // namespace starwrest
