#pragma once

#include "core/GameState.h"

namespace starwrest {

// Fills PlayerStats from the planet and fleet tables and ranks the players.
void computeStandings(GameState& state);

}  // namespace starwrest
