/*
 * Resolves one turn of the game. resolveTurn shortens the fleets' distances first, then runs
 * random events, arrivals and production, so events act before the battles and production sees the
 * planets as the battles left them. processArrivals packs a fleet that is due and the present
 * state of its target into an Arrival and passes it to reinforcePlanet or fightBattle, depending
 * on the owners.
 */
#include "resolution/TurnResolution.h"

#include <algorithm>

#include "resolution/Battle.h"
#include "resolution/Reinforcement.h"
#include "resolution/Production.h"
#include "resolution/RandomEvents.h"
#include "screen/Boxes.h"

namespace starwrest {

namespace {

Arrival arrivalOf(Game& game, const Fleet& fleet) {
  const Planet& target = game.state.planets[static_cast<std::size_t>(fleet.destination)];
  Arrival arrival;
  arrival.attackerShips = fleet.ships;
  arrival.attackerOwner = fleet.owner;
  arrival.attackerKill = fleet.killPercent;
  arrival.target = fleet.destination;
  arrival.defenderShips = target.ships;
  arrival.defenderOwner = target.owner;
  // Rolled for every arrival, reinforcements included.
  const int kill = target.killPercent + randomInt(game.random, kDefenceBonusRange) + kDefenceBonusBase;
  // A planet at 60 with a roll of 15 comes to 85 and is cut to 80.
  arrival.defenderKill = std::min(kill, kHighestDefenderKill);
  return arrival;
}

// The two upper boxes share column 20, so the second overwrites the first one's right edge. The
// message box comes last, which leaves its colours set.
void drawReportBoxes(Console& console) {
  console.color(14, 4);
  drawBox(console, 1, 1, 24, 20);
  console.color(14, 2);
  drawBox(console, 1, 20, 24, 40);
  drawMessageBox(console);
}

}  // namespace

void processArrivals(Game& game) {
  GameState& s = game.state;
  // The walk stops at the first row that is not due, so fleets that arrive must stand together at
  // the end of the table. When all of them arrive it reaches row 0, which needs a distanceLeft of
  // at least 0 to end the loop.
  for (int row = s.fleetCount; s.fleets[static_cast<std::size_t>(row)].distanceLeft < 0; --row) {
    const Arrival arrival = arrivalOf(game, s.fleets[static_cast<std::size_t>(row)]);
    drawReportBoxes(game.console);
    if (arrival.defenderOwner == arrival.attackerOwner) {
      reinforcePlanet(game, arrival);
    } else {
      fightBattle(game, arrival);
    }
    // Read after the fight, because holder and shipsAfter report the outcome while arrival still
    // holds the values from before.
    const Planet& target = s.planets[static_cast<std::size_t>(arrival.target)];
    game.arrivalReports.push_back({.owner = arrival.attackerOwner,
                                   .target = arrival.target,
                                   .ships = arrival.attackerShips,
                                   .defenderOwner = arrival.defenderOwner,
                                   .defendersBefore = arrival.defenderShips,
                                   .holder = target.owner,
                                   .shipsAfter = target.ships});
    --s.fleetCount;
  }
}

void resolveTurn(Game& game) {
  GameState& s = game.state;
  game.arrivalReports.clear();
  // A distance of 2 becomes 0 and is not yet due; 1.5 becomes -0.5 and arrives this turn.
  for (int row = 1; row <= s.fleetCount; ++row) s.fleets[static_cast<std::size_t>(row)].distanceLeft -= kCountdown;
  runRandomEvents(game);
  processArrivals(game);
  produceShips(game);
}

}  // namespace starwrest
