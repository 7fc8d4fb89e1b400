#include "core/MainSequence.h"

#include "core/EndOfGame.h"
#include "resolution/FinalResults.h"
#include "screen/TitleSequence.h"
#include "setup/GalaxyGeneration.h"
#include "setup/SetupDialogue.h"
#include "turn/TurnLoop.h"

namespace starwrest {

void runMainSequence(Game& game) {
  Console& console = game.console;
  titleSequence(game);
  // The setup questions stand in yellow on a blue screen.
  console.color(14, 1);
  console.cls();
  setupDialogue(game);
  generateGalaxy(game);
  // The turns begin on a blue screen with a blue border.
  console.color(15, 1, 1);
  console.cls();
  runTurns(game);
  endOfGame(game);
  showFinalResults(game);
}

}  // namespace starwrest
