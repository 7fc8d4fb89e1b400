#pragma once

#include <cstdint>
#include <random>

namespace starwrest {

// The game's one source of chance: uniform single-precision reals in [0, 1).
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

  float next();

 private:
  std::mt19937_64 engine_;
};

// The seed the game takes at start-up: the time of day.
std::uint64_t timeOfDaySeed();

// A whole number from 1 to n, all equally likely; 1 for n = 0.
int randomInt(RandomSource& random, double n);

}  // namespace starwrest
