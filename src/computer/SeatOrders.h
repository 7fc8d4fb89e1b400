#pragma once

#include <functional>
#include <vector>

#include "computer/ComputerOrders.h"
#include "computer/FleetWatch.h"
#include "core/Game.h"

namespace starwrest {

// Decides a seat's orders from what it shows, drawing only from the given
// source.
using OrderRoutine = std::function<std::vector<ComputerOrder>(const SeatView&, RandomSource&)>;

// The computer's own routine at a level.
OrderRoutine levelRoutine(ComputerLevel level);

// One entry of a seat played by a routine: the seat's view with what the
// watch noted, the routine's orders, each sent like a typed one. Returns
// the orders refused, which change nothing.
std::vector<ComputerOrder> playSeat(Game& game, FleetWatch& watch, RandomSource& random, int player,
                                    const OrderRoutine& decide);

}  // namespace starwrest
