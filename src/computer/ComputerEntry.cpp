#include "computer/ComputerEntry.h"

#include "computer/ComputerOrders.h"
#include "computer/FleetWatch.h"
#include "computer/SeatView.h"
#include "core/Delays.h"
#include "turn/FleetOrder.h"

namespace starwrest {

namespace {

// About one second, in delay units of 5 ms.
constexpr std::int32_t kTurnPause = 200;

}  // namespace

EntryOutcome playComputerEntry(Game& game, ComputerPlayers& computers, int player) {
  if (hasNoEntry(game.state, player)) return EntryOutcome::Done;
  drawCommandBox(game, player);
  const SeatView view = watchedSeatView(computers.watch, game.state, game.arrivalReports, player);
  for (const ComputerOrder& order : decideOrders(view, computers.level, computers.random)) {
    // Refused like a typed order: nothing changes.
    sendFleet(game, player, order.source, order.destination, order.ships);
  }
  pauseTicks(game, kTurnPause);
  doneChime(game.console);
  return EntryOutcome::Done;
}

EntryOutcome takeEntry(Game& game, ComputerPlayers& computers, int player) {
  if (isComputerSeat(game.seats, game.state, player)) return playComputerEntry(game, computers, player);
  return enterOrders(game, player);
}

}  // namespace starwrest
