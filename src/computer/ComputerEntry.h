#pragma once

#include "computer/ComputerPlayers.h"
#include "core/Game.h"
#include "turn/MoveEntry.h"

namespace starwrest {

// A computer player's entry: its box as for a person, its orders decided
// from what its seat shows and sent like typed ones, a short pause with the
// message line running so the table sees its turn pass, the keys typed
// meanwhile thrown away, and the chime that ends an entry. After a load it
// remembers nothing of the game before.
EntryOutcome playComputerEntry(Game& game, ComputerPlayers& computers, int player);

// A player's entry: the computer's at its seats, the command line otherwise.
EntryOutcome takeEntry(Game& game, ComputerPlayers& computers, int player);

}  // namespace starwrest
