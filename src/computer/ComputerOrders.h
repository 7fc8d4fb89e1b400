#pragma once

#include <vector>

#include "computer/SeatView.h"
#include "computer/PlayingStyle.h"
#include "core/RandomNumbers.h"

namespace starwrest {

// One order as a person would type it: from, to, how many.
struct ComputerOrder {
  int source = 0;
  int destination = 0;
  int ships = 0;
  friend bool operator==(const ComputerOrder&, const ComputerOrder&) = default;
};

// The orders of one entry, decided from what the seat shows alone. Draws
// only from the given random source.
std::vector<ComputerOrder> decideOrders(const SeatView& view, ComputerLevel level, RandomSource& random);
// The same for a style of play of its own.
std::vector<ComputerOrder> decideOrders(const SeatView& view, const PlayingStyle& style, RandomSource& random);

}  // namespace starwrest
