#pragma once

#include "core/Game.h"

namespace starwrest {

// The ESC menu of the command line; returns after one command has run.
void utilityMenu(Game& game);
}  // namespace starwrest
