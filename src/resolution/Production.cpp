/*
 * Adds production to the ships of owned planets, then copies every planet's count, new ships
 * included, into shipsAtTurnStart; unowned planets do not grow.
 */
#include "resolution/Production.h"

namespace starwrest {

void produceShips(Game& game) {
  GameState& s = game.state;
  for (int p = 1; p <= s.planetCount; ++p) {
    Planet& planet = s.planets[static_cast<std::size_t>(p)];
    if (planet.owner != 0) planet.ships = addCounts(planet.ships, planet.production);
    planet.shipsAtTurnStart = planet.ships;
  }
}

}  // namespace starwrest
