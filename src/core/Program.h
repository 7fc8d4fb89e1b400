#pragma once

#include "core/ProgramOptions.h"
#include "platform/Frontend.h"

namespace starwrest {

// The whole program on one front end: a new game seeded from the time of day
// (or the chosen seed), the start-up with the speed calibration, then the main
// sequence. Returns when the game is over or the player has closed the program.
void runProgram(Frontend& frontend, const ProgramOptions& options);

}  // namespace starwrest
