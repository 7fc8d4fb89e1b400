#pragma once

#include "computer/ComputerPlayers.h"
#include "core/Game.h"

namespace starwrest {

struct MainSequenceOptions {
  // No banner and no title pages: the setup dialogue comes first.
  bool skipTitle = false;
};

// Title, setup, galaxy, turns, the end-of-game question and the final table.
void runMainSequence(Game& game, ComputerPlayers& computers, const MainSequenceOptions& options = {});

// A game loaded before the start (its state already in `game`): the turns from
// the loaded one on, the end-of-game question and the final table.
void runLoadedGame(Game& game, ComputerPlayers& computers);

}  // namespace starwrest
