/*
 * Feeds scripted window counts to the calibration and checks the count it settles on, the number
 * of windows it used and the delay unit derived from that count. The settled count is the earlier
 * of the last two windows, or 0 when the first is as low as 150.
 */
#include "core/Calibration.h"

#include <gtest/gtest.h>

#include <vector>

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
      {{1'000'000, 1'030'000, 1'040'000}, 1'030'000, 3, 2575},
  };
  for (const auto& c : cases) {
    ScriptedWindows windows{c.counts};
    // Passed by reference so that `used` can be read here after the call.
    const std::int64_t agreed = calibrateLoopSpeed(std::ref(windows));
    EXPECT_EQ(agreed, c.agreedCount) << c.counts.front();
    EXPECT_EQ(windows.used, c.windows) << c.counts.front();
    // The units expected are the agreed count over 400, rounded down: 1'030'000 gives 2575, 790
    // gives 1.
    EXPECT_EQ(delayUnitFromCount(agreed), c.delayUnit) << c.counts.front();
  }
}

TEST(Calibration, DelayUnitStaysWithin32Bits) {
  // 2^50 / 400 is about 2.8 million million, so the result is held at the largest 32-bit value.
  EXPECT_EQ(delayUnitFromCount(std::int64_t{1} << 50), INT32_MAX);
}

}  // namespace
}  // namespace starwrest
