#pragma once

#include <array>
#include <vector>

#include "computer/ComputerOrders.h"
#include "computer/PlayingStyle.h"
#include "computer/SeatView.h"

namespace starwrest {

// What a rival's seat shows at his entry, as far as the seat can tell: the
// same table, map and reports; his planets' ships as the table shows them
// (he sends from those figures, before or after the seat); the seat's
// launches as the tables showed them, nothing of its planets but the table;
// and his fleets in flight as his launches seen, each heading for the planet
// that a player of the given style would have struck with it.
SeatView rivalView(const SeatView& view, int rival, const PlayingStyle& style);

// The orders a player of the style would give in the rival's seat this
// turn, with a chance of its own drawn from the turn.
std::vector<ComputerOrder> foreseenOrders(const SeatView& view, int rival, const PlayingStyle& style);

// The ships the orders send from each planet.
std::array<int, kMaxPlanets + 1> sendsOf(const std::vector<ComputerOrder>& orders);

// The ships a player of the style would send from each planet of the rival
// this turn.
std::array<int, kMaxPlanets + 1> foreseenSends(const SeatView& view, int rival, const PlayingStyle& style);

}  // namespace starwrest
