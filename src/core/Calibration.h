#pragma once

#include <cstdint>
#include <functional>

namespace starwrest {

// Counts the iterations of one busy loop (one flag test, one increment) in a
// window of two seconds.
std::int64_t countTwoSecondWindow();

// Measures windows until two consecutive counts agree and returns the count of
// the earlier of the two. Counts agree when they differ by less than 200 or by
// less than 2 % of the larger; after five windows the next-to-last count is
// taken, so the measurement ends on any machine.
std::int64_t calibrateLoopSpeed(const std::function<std::int64_t()>& countWindow);

// delayUnit from the agreed count: iterations per 5 ms.
std::int32_t delayUnitFromCount(std::int64_t previousCount);

}  // namespace starwrest
