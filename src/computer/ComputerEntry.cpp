#include "computer/ComputerEntry.h"

#include "computer/SeatOrders.h"
#include "core/Delays.h"

namespace starwrest {

namespace {

// About one second, in delay units of 5 ms.
constexpr std::int32_t kTurnPause = 200;

}  // namespace

EntryOutcome playComputerEntry(Game& game, ComputerPlayers& computers, int player) {
  if (hasNoEntry(game.state, player)) return EntryOutcome::Done;
  drawCommandBox(game, player);
  followLoads(computers, game);
  playSeat(game, computers.watch, computers.random, player, levelRoutine(computers.level));
  pauseTicks(game, kTurnPause);
  doneChime(game.console);
  return EntryOutcome::Done;
}

EntryOutcome takeEntry(Game& game, ComputerPlayers& computers, int player) {
  if (isComputerSeat(game.seats, game.state, player)) return playComputerEntry(game, computers, player);
  return enterOrders(game, player);
}

}  // namespace starwrest
