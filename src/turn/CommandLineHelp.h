#pragma once

#include "core/Game.h"

namespace starwrest {

// The box that explains the hidden command line.
void commandLineHelp(Game& game);

}  // namespace starwrest
