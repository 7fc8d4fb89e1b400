#pragma once

#include "core/Game.h"

namespace starwrest {

// The working values of one arriving fleet, copied when the arrival starts.
struct Arrival {
  int attackerShips = 0;
  int attackerOwner = 0;
  int attackerKill = 0;
  int target = 0;
  int defenderShips = 0;
  int defenderOwner = 0;
  int defenderKill = 0;
};

// The fleet joins the ships of its owner's planet.
void reinforcePlanet(Game& game, const Arrival& arrival);
// The fleet fights the planet's defenders ship by ship.
void fightBattle(Game& game, Arrival arrival);
// The chance in percent that an exchange of fire costs the defenders a ship.
float attackerShare(const Arrival& arrival);

}  // namespace starwrest
