#include "program/MainSequence.h"

#include "program/EndOfGame.h"
#include "program/TurnLoop.h"
#include "resolution/FinalResults.h"
#include "screen/TitleSequence.h"
#include "setup/GalaxyGeneration.h"
#include "setup/SetupDialogue.h"

namespace starwrest {

namespace {

// The turns begin on a blue screen with a blue border.
void clearForTurns(Console& console) {
  console.color(15, 1, 1);
  console.cls();
}

// The end-of-game question and the final table; once the table stands, the
// game is over and nothing is left to rescue.
void finishGame(Game& game) {
  endOfGame(game);
  game.rescue.clear();
  showFinalResults(game);
}

}  // namespace

void runMainSequence(Game& game, ComputerPlayers& computers, const MainSequenceOptions& options) {
  Console& console = game.console;
  if (!options.skipTitle) titleSequence(game);
  // The setup questions stand in yellow on a blue screen.
  console.color(14, 1);
  console.cls();
  setupDialogue(game);
  generateGalaxy(game);
  clearForTurns(console);
  runTurns(game, computers);
  finishGame(game);
}

void runLoadedGame(Game& game, ComputerPlayers& computers) {
  clearForTurns(game.console);
  resumeTurns(game, computers);
  finishGame(game);
}

}  // namespace starwrest
