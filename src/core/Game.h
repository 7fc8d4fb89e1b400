#pragma once

#include <optional>
#include <vector>

#include "core/ArrivalReport.h"
#include "core/GameState.h"
#include "core/RandomNumbers.h"
#include "core/RescuePoint.h"
#include "core/SeatPlan.h"
#include "platform/Console.h"

namespace starwrest {

// One running game: its state, the virtual PC it plays on, its random
// source and which seats the computer plays (none unless asked for). Every game
// routine takes it; there are no globals.
struct Game {
  Game(Console& gameConsole, RandomSource randomSource)
      : state(initialGameState()), console(gameConsole), random(randomSource) {}

  GameState state;
  Console& console;
  RandomSource random;
  // A seeded game's message line draws from a source of its own: how long the
  // players take over their keys decides how many messages it draws, and that
  // must not change the galaxy, the battles or the events of a replay.
  std::optional<RandomSource> messageRandom;
  RescuePoint rescue;
  SeatPlan seats;
  // The arrivals the last resolution reported, in their order.
  std::vector<ArrivalReport> arrivalReports;
  // How many saved games have replaced the state so far: whatever was
  // remembered of the game before ends at each.
  int loads = 0;

  RandomSource& messageSource() { return messageRandom ? *messageRandom : random; }
};

}  // namespace starwrest
