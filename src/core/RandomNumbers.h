#pragma once

#include <cstdint>
#include <random>

namespace starwrest {

// The game's one source of chance: uniform single-precision reals in [0, 1).
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : seed_(seed), engine_(seed) {}
  // Seeded from the time of day, as the game does at start-up.
  static RandomSource fromTimeOfDay();

  float next();
  // The seed it started from, for sources that must follow the game's seed
  // without drawing from it.
  std::uint64_t seed() const { return seed_; }

 private:
  std::uint64_t seed_;
  std::mt19937_64 engine_;
};

// A whole number from 1 to n, all equally likely; 1 for n = 0.
int randomInt(RandomSource& random, double n);

}  // namespace starwrest
