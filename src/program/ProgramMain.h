#pragma once

#include <functional>
#include <optional>
#include <string>

#include "program/Arguments.h"
#include "program/Program.h"

namespace starwrest {

// What one program brings to the main routine the programs share.
struct ProgramShape {
  // The program's name, for its messages, --help and --version.
  const char* name;
  FrontendKind kind;
  // Why the program cannot run here, checked before it takes over the screen.
  std::function<std::optional<std::string>()> problem;
  // Plays the game on the program's own front end.
  std::function<ProgramEnd(const ProgramStart&)> play;
};

// The whole of a program's main: reads the arguments, answers --help,
// --version and mistakes, refuses what cannot be played, installs the stop
// signals, plays, says what a stop left behind and gives the exit status.
int programMain(int argc, char** argv, const ProgramShape& shape);

}  // namespace starwrest
