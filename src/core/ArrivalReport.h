#pragma once

namespace starwrest {

// One arriving fleet as the resolution met it: whose ships, how many, at
// which planet, whose defenders and how many, and who holds the planet with
// how many ships afterwards. A battle's report shows all of it; a
// reinforcement's shows only whose ships, how many and where.
struct ArrivalReport {
  int owner = 0;
  int target = 0;
  int ships = 0;
  int defenderOwner = 0;
  int defendersBefore = 0;
  int holder = 0;
  int shipsAfter = 0;
  friend bool operator==(const ArrivalReport&, const ArrivalReport&) = default;
};

}  // namespace starwrest
