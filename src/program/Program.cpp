/*
 * Prepares and plays one game. prepareProgram does the work that can be refused before the screen
 * is taken: it settles the saves directory, reads the saved game to load and composes the options
 * for carrying on. runProgram then builds the console, the game and the computer players from that
 * result, measures the speed and plays either the loaded game or the main sequence. A stop reaches
 * the rescue save in one of two ways, by the QuitRequested exception or by the last words set for
 * stops that cannot unwind, and both go through stopped().
 */
#include "program/Program.h"

#include <cstdio>
#include <filesystem>

#include "computer/ComputerPlayers.h"
#include "core/Game.h"
#include "platform/ShellWords.h"
#include "platform/StopSignals.h"
#include "program/Arguments.h"
#include "program/Calibration.h"
#include "program/MainSequence.h"
#include "program/ResumedGame.h"
#include "program/SavesDirectory.h"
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

// Without a state in game.rescue, as after finishGame has cleared it, there is nothing to save:
// the end then carries no message and keeps the status of a plain stop. A rescue that fails
// everywhere replaces that status with kNotSavedStatus.
ProgramEnd stopped(const Game& game, const CarryOn& carryOn, std::string_view program) {
  ProgramEnd end{.stopped = true, .exitStatus = exitStatusAfterStop(0), .message = {}, .rescueName = {}};
  if (const GameState* state = game.rescue.state()) {
    const RescueOutcome rescue = writeRescueSave(*state, game.files, carryOn, program);
    end.message = rescue.message;
    end.rescueName = rescue.name;
    if (!rescue.saved) end.exitStatus = kNotSavedStatus;
  }
  return end;
}

// While it lives, a stop that cannot unwind saves this game and says so.
class LastWords {
 public:
  // The function handed over keeps references to game and carryOn and a view of program, so all
  // three must outlive this object.
  LastWords(const Game& game, const CarryOn& carryOn, std::string_view program) {
    setLastWords([&game, &carryOn, program] {
      const ProgramEnd end = stopped(game, carryOn, program);
      if (!end.message.empty()) std::fprintf(stderr, "%s\n", end.message.c_str());
      return end.exitStatus;
    });
  }
  ~LastWords() { setLastWords(nullptr); }
  LastWords(const LastWords&) = delete;
  LastWords& operator=(const LastWords&) = delete;
};

// The options a rescued game needs again.
CarryOn carryOnFor(const ProgramOptions& options, const std::string& program, const std::string& saves) {
  CarryOn carryOn{program, {}, {}, {}};
  std::error_code error;
  // With the error code, a working directory that has been removed leaves this empty instead of
  // throwing.
  carryOn.startDirectory = std::filesystem::current_path(error).string();
  // Two computer players give " --computer 2 --level " and the level's word; with none, the level
  // and quick battles are left out.
  if (options.computerPlayers > 0) {
    carryOn.options += " --computer " + std::to_string(options.computerPlayers) + " --level " +
                       levelWord(options.computerLevel);
    if (options.quickBattles) carryOn.options += " --quick-battles";
  }
  if (options.userSaves) {
    carryOn.savesOption = " --user-saves";
  } else if (options.savesDirectory) {
    // The absolute path goes in, not the one given, so that the command works from another
    // directory too.
    carryOn.savesOption = " --saves " + shellWord(saves);
  }
  return carryOn;
}

// The saves directory the options name, absolute and made where missing.
std::optional<std::string> savesDirectory(const ProgramOptions& options, std::string& refusal) {
  std::optional<std::string> directory = options.savesDirectory;
  if (options.userSaves) {
    directory = userSavesDirectory();
    if (!directory) {
      refusal = "--user-saves: neither XDG_DATA_HOME nor HOME names a directory";
      return std::nullopt;
    }
  }
  // An empty string means the current directory; a missing value means refusal.
  if (!directory) return std::string();
  std::error_code error;
  const std::string absolute = std::filesystem::absolute(*directory, error).lexically_normal().string();
  if (const auto problem = makeSavesDirectory(absolute)) {
    refusal = "cannot use " + shellWord(absolute) + " for the saved games: " + *problem;
    return std::nullopt;
  }
  return absolute;
}

}  // namespace

std::optional<ProgramStart> prepareProgram(const ProgramOptions& options, const std::string& program,
                                           std::string& refusal) {
  const auto saves = savesDirectory(options, refusal);
  if (!saves) return std::nullopt;
  ProgramStart start{options, *saves, std::nullopt, {}, carryOnFor(options, program, *saves)};
  if (options.loadName) {
    SavedGameFile file = readSavedGameFile(*options.loadName, start.savesDirectory);
    if (!file.text) {
      refusal = file.refusal;
      return std::nullopt;
    }
    start.savedGame = std::move(file.text);
    start.savedName = std::move(file.name);
  }
  return start;
}

ProgramEnd runProgram(Frontend& frontend, const ProgramStart& start, std::string_view program, SpeedCount speedCount) {
  Console console(frontend);
  const std::uint64_t seed = start.options.seed.value_or(timeOfDaySeed());
  Game game(console, RandomSource(seed));
  game.seats.computerSeats = start.options.computerPlayers;
  game.seats.quickBattles = start.options.quickBattles;
  game.files.directory = start.savesDirectory;
  ComputerPlayers computers = computerPlayers(start.options.computerLevel, seed);
  // With a chosen seed the messages get a repeatable generator of their own, seeded one higher:
  // seed 42 gives 43 here.
  if (start.options.seed) game.messageRandom = RandomSource(*start.options.seed + 1);
  // Declared after game and so destroyed before it: the last words are withdrawn while the game
  // they refer to still exists.
  const LastWords lastWords(game, start.carryOn, program);
  try {
    measureSpeed(game, frontend, start.options, speedCount);
    if (start.savedGame) {
      takeOverSavedGame(game, *start.savedGame);
      game.files.own(start.savedName);
      runLoadedGame(game, computers);
    } else {
      runMainSequence(game, computers, {.skipTitle = start.options.skipTitle});
    }
  } catch (const QuitRequested&) {
    return stopped(game, start.carryOn, program);
  }
  return {};
}

}  // namespace starwrest
