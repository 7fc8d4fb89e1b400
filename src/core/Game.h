#pragma once

#include "computer/ComputerSeats.h"
#include "core/GameState.h"
#include "core/RandomNumbers.h"
#include "platform/Console.h"

namespace starwrest {

// One running game: its state, the virtual PC it plays on, its random
// source and the computer's seats (none unless asked for). Every game
// routine takes it; there are no globals.
struct Game {
  Game(Console& gameConsole, RandomSource randomSource)
      : state(initialGameState()), console(gameConsole), random(randomSource) {}

  GameState state;
  Console& console;
  RandomSource random;
  ComputerSeats computers;
};

}  // namespace starwrest
