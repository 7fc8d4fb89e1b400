#pragma once

#include "computer/SeatOrders.h"

namespace starwrest {

// The players the computer's levels are measured against; each sees only
// what its seat shows, like the computer.

// Never orders anything.
std::vector<ComputerOrder> neverOrders(const SeatView& view, RandomSource& random);

// Each of his planets sends, on the toss of a coin, a random number of its
// ships to a random planet.
std::vector<ComputerOrder> randomOrders(const SeatView& view, RandomSource& random);

// Each of his planets sends all its ships to the nearest planet he does not
// own once it holds half as many again as that planet showed (a neutral
// planet counted as 10).
std::vector<ComputerOrder> greedyOrders(const SeatView& view, RandomSource& random);

// Each of his planets keeps half its ships at home and attacks the nearest
// planet he does not own only with twice what it expects there: the most a
// neutral planet holds, or what the table shows and the planet produces
// until the fleet lands.
std::vector<ComputerOrder> cautiousOrders(const SeatView& view, RandomSource& random);

// Strikes every opponent's planet within reach with `fraction` of what the
// table shows there, plus what it produces until the strike lands, from his
// planets that land together; takes neutral planets with what is left.
OrderRoutine raider(double fraction);

}  // namespace starwrest
