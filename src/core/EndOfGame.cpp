/*
 * Offers to fight out the fleets still in flight when the game ends. On yes, turns are resolved
 * until the fleet count is 0; on no, the fleets stay as they are.
 */
#include "core/EndOfGame.h"

#include "resolution/TurnResolution.h"
#include "screen/Boxes.h"
#include "screen/YesNo.h"

namespace starwrest {

void endOfGame(Game& game) {
  Console& console = game.console;
  console.color(15, 4);
  drawBox(console, 1, 1, 24, 40);
  console.locate(5, 13);
  console.print("The game is now over.");
  console.locate(7, 3);
  console.print("Do you want to resolve all");
  console.locate(8, 3);
  console.print("remaining conflicts? (Y/N)");
  if (!keyWaitYesOrNo(game)) return;
  while (game.state.fleetCount > 0) resolveTurn(game);
}

}  // namespace starwrest
