#pragma once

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

}  // namespace starwrest
