/*
 * Hands the last seats of a game to the computer, from a count capped afresh against the players
 * present at each call.
 */
#include "computer/ComputerSeats.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace starwrest {

namespace {

constexpr std::array<std::string_view, kMaxPlayers - 1> kNames = {"Nova", "Comet", "Orbit", "Quark", "Pulsr", "Ion"};

// Mixes the game's seed so that the two sources do not run in step.
constexpr std::uint64_t kSeedMix = 0x9E3779B97F4A7C15ULL;

}  // namespace

ComputerSeats computerSeats(const ProgramOptions& options, std::uint64_t gameSeed) {
  return {options.computerPlayers, options.computerLevel, RandomSource(gameSeed ^ kSeedMix)};
}

bool isComputerSeat(const ComputerSeats& seats, const GameState& state, int player) {
  // With 3 players and 6 computer seats asked for, this gives 2: players 2 and 3.
  const int computers = std::min(seats.count, state.playerCount - 1);
  return computers > 0 && player > state.playerCount - computers && player <= state.playerCount;
}

// Seat 0 takes the first name; the remainder wraps larger seats round inside the table.
std::string computerName(int seat) { return std::string(kNames[static_cast<std::size_t>(seat) % kNames.size()]); }

}  // namespace starwrest
