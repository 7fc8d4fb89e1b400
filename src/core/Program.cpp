/*
 * Sets up the console and the game on the caller's front end and runs start-up, then the main
 * sequence; a QuitRequested thrown from either ends the run quietly.
 */
#include "core/Program.h"

#include "core/Calibration.h"
#include "core/Game.h"
#include "core/MainSequence.h"
#include "core/StartUp.h"

namespace starwrest {

void runProgram(Frontend& frontend, const ProgramOptions& options) {
  Console console(frontend);
  Game game(console, options.seed ? RandomSource(*options.seed) : RandomSource::fromTimeOfDay());
  game.computers = computerSeats(options, game.random.seed());
  try {
    startUp(game, countTwoSecondWindow);
    runMainSequence(game);
  } catch (const QuitRequested&) {
  }
}

}  // namespace starwrest
