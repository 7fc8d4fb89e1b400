#include "core/Program.h"

#include "core/Calibration.h"
#include "core/Game.h"
#include "core/MainSequence.h"
#include "core/StartUp.h"

namespace starwrest {

void runProgram(Frontend& frontend, const ProgramOptions& options) {
  Console console(frontend);
  const std::uint64_t seed = options.seed ? *options.seed : RandomSource::timeOfDaySeed();
  Game game(console, RandomSource(seed));
  game.computers = computerSeats(options, seed);
  try {
    startUp(game, countTwoSecondWindow);
    runMainSequence(game);
  } catch (const QuitRequested&) {
  }
}

}  // namespace starwrest
