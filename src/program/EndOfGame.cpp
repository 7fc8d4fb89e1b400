/*
 * Asks whether the remaining conflicts shall be resolved and, on yes, resolves whole turns until
 * the fleet count is zero.
 */
#include "program/EndOfGame.h"

#include "resolution/TurnResolution.h"
#include "screen/Boxes.h"
#include "screen/TextAt.h"
#include "screen/YesNo.h"

namespace starwrest {

void endOfGame(Game& game) {
  Console& console = game.console;
  drawLeftBox(console, 15);
  printLines(console, {{5, 13, "The game is now over."},
                       {7, 3, "Do you want to resolve all"},
                       {8, 3, "remaining conflicts? (Y/N)"}});
  // On no, the fleets stay unresolved in the state.
  if (!keyWaitYesOrNo(game)) return;
  while (game.state.fleetCount > 0) resolveTurn(game);
}

}  // namespace starwrest
