#pragma once

#include <cstdint>

#include "computer/ComputerLevel.h"
#include "computer/FleetWatch.h"
#include "core/Game.h"
#include "core/RandomNumbers.h"

namespace starwrest {

// How the computer plays its seats and what it remembers between entries,
// with its own source of chance, kept apart from the game's so that a game
// without computer players draws exactly as it always has.
struct ComputerPlayers {
  ComputerLevel level = ComputerLevel::normal;
  RandomSource random{0};
  // What the tables and reports showed, the same for every seat.
  FleetWatch watch{};
  // The source as it started, and the loads of the game seen so far.
  RandomSource startingRandom{0};
  int loadsSeen = 0;
};

// The computer's players at this level, their chance seeded from the game's seed.
ComputerPlayers computerPlayers(ComputerLevel level, std::uint64_t gameSeed);

// After a load of any kind the computer starts afresh, as if the program had
// started with the loaded game: nothing noted, its chance from the start.
void followLoads(ComputerPlayers& computers, const Game& game);

}  // namespace starwrest
