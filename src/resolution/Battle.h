#pragma once

#include "core/Game.h"
#include "resolution/Arrival.h"

namespace starwrest {

// The fleet fights the planet's defenders ship by ship.
void fightBattle(Game& game, Arrival arrival);
// The chance in percent that an exchange of fire costs the defenders a ship.
float attackerShare(const Arrival& arrival);

}  // namespace starwrest
