#pragma once

#include <cstdint>
#include <vector>

#include "computer/SeatOrders.h"

namespace starwrest {

// The think time of the timed seat's entries (its view, its decision and
// its orders) in games on 40 planets, in the processor time of its thread.
struct Timing {
  double totalSeconds = 0;
  double worstSeconds = 0;
  long entries = 0;
};

// The timed seat's figures after each turn, for the report of lost games.
struct TurnFigures {
  int planets = 0;
  int shipsAtBase = 0;
  int shipsInFlight = 0;
};

struct GameRecord {
  int planetCount = 0;
  int turns = 0;
  std::vector<float> scores;
  std::vector<TurnFigures> figures;
};

// Plays the game of this seed with one routine in each seat; records the
// final scores of players 1..n and the timed seat's figures after each
// turn. The seed also chooses the galaxy: 2 x players + 4 to 40 planets and
// 10 to 30 turns, all alike.
GameRecord playGame(std::uint64_t seed, const std::vector<OrderRoutine>& seats, int timedSeat, Timing& timing);

}  // namespace starwrest
