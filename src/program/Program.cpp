#include "program/Program.h"

#include "core/Game.h"
#include "platform/StopSignals.h"
#include "program/Calibration.h"
#include "program/MainSequence.h"
#include "program/RescueSave.h"
#include "program/ResumedGame.h"
#include "program/StartUp.h"

namespace starwrest {

namespace {

// Every machine of today counts more than the fastest delay unit asks for, so
// the title-less start takes that unit without measuring.
void measureSpeed(Game& game, Frontend& frontend, const ProgramOptions& options, SpeedCount speedCount) {
  if (options.skipTitle) {
    applyDelayUnit(game, kFastestDelayUnit);
    return;
  }
  const auto sleep = [&frontend](Nanoseconds d) { frontend.sleepFor(d); };
  if (speedCount == SpeedCount::slices) {
    startUp(game, [&] { return countTwoSecondWindowInSlices([&frontend] { return frontend.now(); }, sleep); });
  } else {
    startUp(game, [&] { return countTwoSecondWindow(sleep); });
  }
}

ProgramEnd stopped(const Game& game, std::string_view program) {
  ProgramEnd end{.stopped = true, .exitStatus = exitStatusAfterStop(0), .message = {}};
  if (const GameState* state = game.rescue.state()) end.message = writeRescueSave(*state, program);
  return end;
}

}  // namespace

std::optional<ProgramStart> prepareProgram(const ProgramOptions& options, std::string& refusal) {
  ProgramStart start{options, std::nullopt};
  if (options.loadName) {
    SavedGameFile file = readSavedGameFile(*options.loadName);
    if (!file.text) {
      refusal = file.refusal;
      return std::nullopt;
    }
    start.savedGame = std::move(file.text);
  }
  return start;
}

ProgramEnd runProgram(Frontend& frontend, const ProgramStart& start, std::string_view program, SpeedCount speedCount) {
  Console console(frontend);
  const std::uint64_t seed = start.options.seed.value_or(timeOfDaySeed());
  Game game(console, RandomSource(seed));
  game.seats.computerSeats = start.options.computerPlayers;
  game.seats.quickBattles = start.options.quickBattles;
  ComputerPlayers computers = computerPlayers(start.options.computerLevel, seed);
  if (start.options.seed) game.messageRandom = RandomSource(*start.options.seed + 1);
  try {
    measureSpeed(game, frontend, start.options, speedCount);
    if (start.savedGame) {
      takeOverSavedGame(game, *start.savedGame);
      runLoadedGame(game, computers);
    } else {
      runMainSequence(game, computers, {.skipTitle = start.options.skipTitle});
    }
  } catch (const QuitRequested&) {
    return stopped(game, program);
  }
  return {};
}

}  // namespace starwrest
