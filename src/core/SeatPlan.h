#pragma once

#include <string>

#include "core/GameState.h"

namespace starwrest {

// Which players the computer plays: the last this many, none by default.
struct SeatPlan {
  int computerSeats = 0;
  // Battles in which no person takes part pass at a quicker pace.
  bool quickBattles = false;
};

// Whether the computer plays this player. Player 1 always stays a person,
// also in a loaded game of fewer players than computer seats.
bool isComputerSeat(const SeatPlan& plan, const GameState& state, int player);

// Whether a person plays this player: not the computer, and not the neutral side.
bool isPersonSeat(const SeatPlan& plan, const GameState& state, int player);

// The computer's names in the order of its seats: five characters at most.
std::string computerName(int seat);

}  // namespace starwrest
