#include "core/MainSequence.h"

#include "resolution/TurnResolution.h"
#include "screen/Boxes.h"
#include "screen/KeyWait.h"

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
  for (;;) {
    const Key key = keyWait(game);
    if (key == "Y" || key == "y") {
      while (game.state.fleetCount > 0) resolveTurn(game);
      return;
    }
    if (key == "N" || key == "n") return;
    console.beep();
  }
}

}  // namespace starwrest
