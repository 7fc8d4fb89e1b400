#pragma once

#include "core/Game.h"

namespace starwrest {

// The last screens of the game: the situation, the flashes, the ranked table
// and the closing text. Returns with the final screen left standing; the
// program then ends.
void showFinalResults(Game& game);

}  // namespace starwrest
