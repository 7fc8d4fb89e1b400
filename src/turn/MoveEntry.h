#pragma once

#include "core/Game.h"

namespace starwrest {

enum class EntryOutcome { Done, Back };

// One player's hidden command line. Done when he ends his entry (at once, with
// nothing drawn, when he is out of the game); Back when he hands the keyboard
// to the previous player.
EntryOutcome enterOrders(Game& game, int player);

// Whether the player gets no entry: out of the game, or beyond the players
// of a loaded game.
bool hasNoEntry(const GameState& state, int player);
// The command box with the turn and the player's name, waiting at "From :".
void drawCommandBox(Game& game, int player);
// The two rising tones that end a player's entry.
void doneChime(Console& console);

}  // namespace starwrest
