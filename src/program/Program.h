#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Frontend.h"
#include "program/ProgramOptions.h"
#include "program/RescueSave.h"

namespace starwrest {

// What the program needs before a front end takes over the screen.
struct ProgramStart {
  ProgramOptions options;
  // The directory of the saved games (made where it was missing); empty for
  // the current directory.
  std::string savesDirectory;
  // The text of the saved game --load names, and its name.
  std::optional<std::string> savedGame;
  std::string savedName;
  // What a rescue's message tells to carry on.
  CarryOn carryOn;
};

// Reads what the options name (the saves directory, the --load file).
// Nothing, and the one-line reason in `refusal`, when the program cannot
// start. `program` is the command the program was started by.
std::optional<ProgramStart> prepareProgram(const ProgramOptions& options, const std::string& program,
                                           std::string& refusal);

struct ProgramEnd {
  // Told to stop (a stop signal, the window or the terminal closed, the
  // display lost) before the game was over.
  bool stopped = false;
  int exitStatus = 0;
  // For standard error once the front end has given the screen back.
  std::string message;
  // The saved game a stop left behind, when it left one.
  std::string rescueName;
};

// How the speed measurement counts: on a thread of its own, or in slices on
// the program's one thread (a web page), so that the page keeps answering.
enum class SpeedCount { ownThread, slices };

// The whole program on one front end: a new game seeded from the time of day
// (or the chosen seed), the start-up with the speed calibration (without it,
// and at the fastest unit, when the title is skipped), then the main
// sequence, or the loaded game. When the program is told to stop while a game
// is under way, the game is written as the rescue save on the way out; a stop
// that cannot unwind (a display's broken connection) writes it there and then.
ProgramEnd runProgram(Frontend& frontend, const ProgramStart& start, std::string_view program,
                      SpeedCount speedCount = SpeedCount::ownThread);

}  // namespace starwrest
