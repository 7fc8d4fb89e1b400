#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "computer/FleetWatch.h"
#include "computer/SeatView.h"
#include "core/GameState.h"
#include "core/ProgramOptions.h"
#include "core/RandomNumbers.h"

namespace starwrest {

// Which players the computer plays, how, and its own source of chance, kept
// apart from the game's so that a game without computer players draws
// exactly as it always has.
struct ComputerSeats {
  // The last this many players; none by default.
  int count = 0;
  ComputerLevel level = ComputerLevel::normal;
  RandomSource random{0};
  // What the tables and reports showed, the same for every seat.
  FleetWatch watch{};
};

// The seats the command line asks for, their chance seeded from the game's seed.
ComputerSeats computerSeats(const ProgramOptions& options, std::uint64_t gameSeed);

// Whether the computer plays this player. Player 1 always stays a person,
// also in a loaded game of fewer players than computer seats.
bool isComputerSeat(const ComputerSeats& seats, const GameState& state, int player);

// The computer's names in the order of its seats: five characters at most.
std::string computerName(int seat);

}  // namespace starwrest
