#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace starwrest {

// A faster machine counts as one of this delay unit. Pauses and the ticker's
// speed do not depend on the unit, but an arrow key moves the ticker's delay
// by one poll, 1 / (3 x delayUnit) of it: here a press changes the speed by
// about 2 %, where the millions a machine of today measures would change
// nothing that can be seen.
constexpr std::int32_t kFastestDelayUnit = 20;

// Counts the iterations of one busy loop (one flag test, one increment) on a
// thread of its own while `sleep` waits two seconds. A sleep that throws (the
// program is told to stop) ends the count at once and passes the exception on.
std::int64_t countTwoSecondWindow(const std::function<void(std::chrono::nanoseconds)>& sleep);

// The longest stretch the one-thread count runs before it lets others have their turn.
constexpr std::chrono::milliseconds kCountingSlice{15};

// The same count for a program with one thread (a web page): the loop runs on
// the caller's thread for two seconds by `now`, in slices of kCountingSlice,
// and `sleep` (for no time) hands the thread over between two slices, so that
// the page keeps answering. A sleep that throws ends the count.
std::int64_t countTwoSecondWindowInSlices(const std::function<std::chrono::nanoseconds()>& now,
                                          const std::function<void(std::chrono::nanoseconds)>& sleep);

// Measures windows until two consecutive counts agree and returns the count of
// the earlier of the two. Counts agree when they differ by less than 200 or by
// less than 2 % of the larger, or when both give the fastest delay unit (then
// they agree in everything the game uses); after five windows the
// next-to-last count is taken, so the measurement ends on any machine.
std::int64_t calibrateLoopSpeed(const std::function<std::int64_t()>& countWindow);

// delayUnit from the agreed count: iterations per 5 ms.
std::int32_t delayUnitFromCount(std::int64_t previousCount);

}  // namespace starwrest
