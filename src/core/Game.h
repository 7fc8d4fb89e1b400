#pragma once

#include "core/GameState.h"
#include "core/RandomNumbers.h"
#include "core/RescuePoint.h"
#include "platform/Console.h"

namespace starwrest {

// One running game: its state, the virtual PC it plays on and its random
// source. Every game routine takes it; there are no globals.
struct Game {
  Game(Console& gameConsole, RandomSource randomSource)
      : state(initialGameState()), console(gameConsole), random(randomSource) {}

  GameState state;
  Console& console;
  RandomSource random;
  RescuePoint rescue;
};

}  // namespace starwrest
