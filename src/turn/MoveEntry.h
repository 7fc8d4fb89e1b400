#pragma once

#include "core/Game.h"

namespace starwrest {

enum class EntryOutcome { Done, Back };

// One player's hidden command line. Done when he ends his entry (at once, with
// nothing drawn, when he is out of the game); Back when he hands the keyboard
// to the previous player.
EntryOutcome enterOrders(Game& game, int player);

}  // namespace starwrest
