#pragma once

#include "core/Game.h"

namespace starwrest {

// The banner that opens the title: its lettering built up and dissolved.
void bannerAnimation(Game& game);

}  // namespace starwrest
