/*
 * Announces a fleet that reaches a planet of its own side, waits for a key with the planet
 * highlighted, then adds the ships.
 */
#include "resolution/Reinforcement.h"

#include "core/PlanetLabels.h"
#include "platform/NumberText.h"
#include "screen/Boxes.h"
#include "screen/GalaxyMap.h"
#include "screen/KeyWait.h"
#include "screen/TextAt.h"

namespace starwrest {

void reinforcePlanet(Game& game, const Arrival& arrival) {
  Console& console = game.console;
  const GameState& s = game.state;
  console.color(14, 4);
  printAt(console, 21, 57, s.players[static_cast<std::size_t>(arrival.attackerOwner)].shortName + " Sent");
  printAt(console, 22, 48,
          freeFormat(static_cast<float>(arrival.attackerShips)) + " Reinforcements to planet " +
              planetLetter(s, arrival.target));
  printAt(console, 23, 56, "Push Any Key");
  highlightPlanet(game, arrival.target);
  keyWait(game);
  unhighlightPlanet(game, arrival.target);
  drawMessageBox(console);
  // The ships are added only after the key wait, so the planet is highlighted and un-highlighted
  // with its former count still in the table.
  game.state.planets[static_cast<std::size_t>(arrival.target)].ships += arrival.attackerShips;
}

}  // namespace starwrest
