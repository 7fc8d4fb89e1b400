#include "computer/ComputerPlayers.h"

namespace starwrest {

namespace {

// Mixes the game's seed so that the two sources do not run in step.
constexpr std::uint64_t kSeedMix = 0x9E3779B97F4A7C15ULL;

}  // namespace

ComputerPlayers computerPlayers(ComputerLevel level, std::uint64_t gameSeed) {
  return {level, RandomSource(gameSeed ^ kSeedMix), FleetWatch{}};
}

}  // namespace starwrest
