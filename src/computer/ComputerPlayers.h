#pragma once

#include <cstdint>

#include "computer/ComputerLevel.h"
#include "computer/FleetWatch.h"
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
};

// The computer's players at this level, their chance seeded from the game's seed.
ComputerPlayers computerPlayers(ComputerLevel level, std::uint64_t gameSeed);

}  // namespace starwrest
