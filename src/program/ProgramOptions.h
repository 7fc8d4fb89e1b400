#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "computer/ComputerLevel.h"

namespace starwrest {

// What the command line chose. With nothing given, the program plays exactly
// as the original did.
struct ProgramOptions {
  // Go straight into this saved game (the name without "KDX").
  std::optional<std::string> loadName;
  // Seed the game's random generator with this instead of the time of day.
  std::optional<std::uint64_t> seed;
  // Leave out the banner, the title pages and the speed measurement.
  bool skipTitle = false;
  // The last this many players are played by the computer.
  int computerPlayers = 0;
  ComputerLevel computerLevel = ComputerLevel::normal;
  // Battles in which no person takes part pass at a quicker pace.
  bool quickBattles = false;
  // Terminal: the terminal theme's 16 colours instead of the PC's own.
  bool themeColours = false;
  // Window: one screen pixel for one PC pixel, instead of the 4:3 picture.
  bool squarePixels = false;
};

}  // namespace starwrest
