#pragma once

#include "core/Game.h"

namespace starwrest {

// The ESC menu of the command line; returns after one command has run.
void utilityMenu(Game& game);
// Distance and arrival turn between two planets, without showing which.
void distanceCalculator(Game& game);
// The box that explains the hidden command line.
void commandLineHelp(Game& game);

}  // namespace starwrest
