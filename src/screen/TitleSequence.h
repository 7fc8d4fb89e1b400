#pragma once

#include "core/Game.h"

namespace starwrest {

// The banner, the title page and the offers of the edition pages and the instructions.
void titleSequence(Game& game);
// The six instruction pages, one after another (also reached from the utility menu).
void playInstructionPages(Game& game);

}  // namespace starwrest
