#pragma once

#include <cstdint>
#include <random>

namespace starwrest {

// The game's one source of chance: uniform single-precision reals in [0, 1).
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}
  // The seed the game takes at start-up unless told one: the time of day,
  // in nanoseconds since midnight.
  static std::uint64_t timeOfDaySeed();

  float next();

 private:
  std::mt19937_64 engine_;
};

// A whole number from 1 to n, all equally likely; 1 for n = 0.
int randomInt(RandomSource& random, double n);

}  // namespace starwrest
