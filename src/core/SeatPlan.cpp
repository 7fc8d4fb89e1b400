/*
 * Works out from the seat plan and the player count who plays each seat, and names the computer's
 * seats.
 */
#include "core/SeatPlan.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace starwrest {

namespace {

constexpr std::array<std::string_view, kMaxPlayers - 1> kNames = {"Nova", "Comet", "Orbit", "Quark", "Pulsr", "Ion"};

}  // namespace

bool isComputerSeat(const SeatPlan& plan, const GameState& state, int player) {
  // With 4 players, 2 computer seats take players 3 and 4; 6 seats are cut to 3.
  const int computers = std::min(plan.computerSeats, state.playerCount - 1);
  return computers > 0 && player > state.playerCount - computers && player <= state.playerCount;
}

bool isPersonSeat(const SeatPlan& plan, const GameState& state, int player) {
  return player != 0 && !isComputerSeat(plan, state, player);
}

// Seats count from 0, and seat 6 wraps round to the first name.
std::string computerName(int seat) { return std::string(kNames[static_cast<std::size_t>(seat) % kNames.size()]); }

}  // namespace starwrest
