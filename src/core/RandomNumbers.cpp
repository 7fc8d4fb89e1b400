/*
 * Turns the clock into a seed, and the engine's 64-bit output into reals below 1 and whole numbers
 * counted from 1.
 */
#include "core/RandomNumbers.h"

#include <chrono>
#include <cmath>

namespace starwrest {

std::uint64_t timeOfDaySeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto sinceMidnight = std::chrono::duration_cast<std::chrono::nanoseconds>(now % std::chrono::hours(24));
  return static_cast<std::uint64_t>(sinceMidnight.count());
}

float RandomSource::next() {
  // 24 random bits: exactly the reals a single-precision value holds in [0, 1).
  return static_cast<float>(engine_() >> 40) * 0x1p-24f;
}

int randomInt(RandomSource& random, double n) {
  const double r = random.next();
  // With n = 6, a draw of 0.5 gives floor(3.0) + 1 = 4.
  return static_cast<int>(std::floor(r * n)) + 1;
}

}  // namespace starwrest
