/*
 * Holds the game up for a time or until a key, both through its console.
 */
#include "core/Delays.h"

namespace starwrest {

void pauseTicks(Game& game, std::int32_t n) {
  if (game.state.delayUnit == 0 || n <= 0) return;
  game.console.sleepFor(kDelayUnitLength * n);
}

void waitAnyKey(Game& game) {
  while (game.console.pollKey()) {
  }
  game.console.waitKey();
}

}  // namespace starwrest
