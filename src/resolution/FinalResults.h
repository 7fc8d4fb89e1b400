#pragma once

#include "core/Game.h"

namespace starwrest {

// The last screens of the game: the situation, the flashes and the ranked table.
void showFinalResults(Game& game);

}  // namespace starwrest
