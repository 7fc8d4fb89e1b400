#include "computer/ComputerEntry.h"

#include "computer/SeatOrders.h"
#include "screen/KeyWait.h"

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
  tickerPause(game, kTurnPause);
  // Keys typed meanwhile were not meant for the computer's entry.
  while (game.console.pollKey()) {
  }
  doneChime(game.console);
  return EntryOutcome::Done;
}

EntryOutcome takeEntry(Game& game, ComputerPlayers& computers, int player) {
  if (isComputerSeat(game.seats, game.state, player)) return playComputerEntry(game, computers, player);
  return enterOrders(game, player);
}

}  // namespace starwrest
