#include "computer/ComputerPlayers.h"

namespace starwrest {

namespace {

// Mixes the game's seed so that the two sources do not run in step.
constexpr std::uint64_t kSeedMix = 0x9E3779B97F4A7C15ULL;

}  // namespace

ComputerPlayers computerPlayers(ComputerLevel level, std::uint64_t gameSeed) {
  const RandomSource random(gameSeed ^ kSeedMix);
  return {.level = level, .random = random, .watch = {}, .startingRandom = random, .loadsSeen = 0};
}

void followLoads(ComputerPlayers& computers, const Game& game) {
  if (computers.loadsSeen == game.loads) return;
  computers.loadsSeen = game.loads;
  computers.watch = {};
  computers.random = computers.startingRandom;
}

}  // namespace starwrest
