#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Frontend.h"
#include "program/ProgramOptions.h"

namespace starwrest {

// What the program needs before a front end takes over the screen.
struct ProgramStart {
  ProgramOptions options;
  // The text of the saved game --load names.
  std::optional<std::string> savedGame;
};

// Reads what the options name (the --load file). Nothing, and the one-line
// reason in `refusal`, when the program cannot start.
std::optional<ProgramStart> prepareProgram(const ProgramOptions& options, std::string& refusal);

struct ProgramEnd {
  // Told to stop (a stop signal, the window or the terminal closed) before the
  // game was over.
  bool stopped = false;
  int exitStatus = 0;
  // For standard error once the front end has given the screen back.
  std::string message;
};

// How the speed measurement counts: on a thread of its own, or in slices on
// the program's one thread (a web page), so that the page keeps answering.
enum class SpeedCount { ownThread, slices };

// The whole program on one front end: a new game seeded from the time of day
// (or the chosen seed), the start-up with the speed calibration (without it,
// and at the fastest unit, when the title is skipped), then the main
// sequence, or the loaded game. When the program is told to stop while a game
// is under way, the game is written as the rescue save on the way out.
ProgramEnd runProgram(Frontend& frontend, const ProgramStart& start, std::string_view program,
                      SpeedCount speedCount = SpeedCount::ownThread);

}  // namespace starwrest
