/*
 * Plays one entry of a computer seat. The routine settles its whole list of orders from a view
 * taken before the first fleet leaves, so no order is chosen in answer to an earlier one being
 * sent or refused.
 */
#include "computer/SeatOrders.h"

#include "turn/FleetOrder.h"

namespace starwrest {

OrderRoutine levelRoutine(ComputerLevel level) {
  return [level](const SeatView& view, RandomSource& random) { return decideOrders(view, level, random); };
}

std::vector<ComputerOrder> playSeat(Game& game, FleetWatch& watch, RandomSource& random, int player,
                                    const OrderRoutine& decide) {
  const SeatView view = watchedSeatView(watch, game.state, game.arrivalReports, player);
  std::vector<ComputerOrder> refused;
  for (const ComputerOrder& order : decide(view, random)) {
    if (!sendFleet(game, player, order.source, order.destination, order.ships)) refused.push_back(order);
  }
  return refused;
}

}  // namespace starwrest
