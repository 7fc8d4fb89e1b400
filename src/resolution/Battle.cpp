/*
 * Fights one arriving fleet against a planet's defenders on the screen, one ship lost per
 * exchange. fightBattle works on its own copy of the arrival: exchangeFire counts the ships down
 * in that copy, and reportOutcome then writes the result to the planet table. Until that last step
 * the planet keeps its old owner and ships.
 */
#include "resolution/Battle.h"

#include <algorithm>
#include <string>

#include "core/Delays.h"
#include "core/PlanetLabels.h"
#include "platform/NumberText.h"
#include "screen/Boxes.h"
#include "screen/GalaxyMap.h"
#include "screen/KeyWait.h"
#include "screen/TextAt.h"

namespace starwrest {

namespace {

// The pause is 700 less 8 for each ship of the smaller side. With 50 ships against 30 it is 700 -
// 240 = 460; from 88 ships on each side it falls below zero and is left out.
constexpr int kSlowestExchange = 700;
constexpr int kSpeedUpPerShip = 8;
// How much shorter the pauses of a quick battle are.
constexpr int kQuickPace = 50;

// One side's panel: its colours and the columns of its title, kill line,
// labels and ship counts.
struct Panel {
  int foreground;
  int background;
  int titleColumn;
  int killColumn;
  int labelColumn;
  int shipsColumn;
};

// Both panels use the same rows, 6 to 14, so only the columns keep them apart.
constexpr Panel kAttackerPanel{14, 4, 4, 5, 5, 9};
constexpr Panel kDefenderPanel{15, 2, 23, 25, 24, 28};

const std::string& nameOf(const Game& game, int player) {
  return game.state.players[static_cast<std::size_t>(player)].shortName;
}

std::string shipsField(int ships) { return formatField(ships, "####"); }

void drawPanel(Console& console, const Panel& panel, const std::string& title, int kill, int ships) {
  console.color(panel.foreground, panel.background);
  printAt(console, 6, panel.titleColumn, title);
  printAt(console, 8, panel.killColumn, "Kill =" + printedNumber(static_cast<float>(kill)) + "%");
  printAt(console, 10, panel.labelColumn, "Started With");
  printAt(console, 11, panel.shipsColumn, shipsField(ships));
  printAt(console, 13, panel.labelColumn, "# Ships Left");
  printAt(console, 14, panel.shipsColumn, shipsField(ships));
}

void showShipsLeft(Console& console, const Panel& panel, int ships) {
  console.color(panel.foreground, panel.background);
  printAt(console, 14, panel.shipsColumn, shipsField(ships));
}

// Whether the battle is to pass at the quick pace: asked for, and no person
// on either side.
bool quickBattle(const Game& game, const Arrival& a) {
  const SeatPlan& seats = game.seats;
  return seats.quickBattles && !isPersonSeat(seats, game.state, a.attackerOwner) &&
         !isPersonSeat(seats, game.state, a.defenderOwner);
}

// Exchanges of fire until one side has no ships; one ship is lost in each, and
// the pause after it shortens as the smaller side grows.
void exchangeFire(Game& game, Arrival& a) {
  // Taken once, before the first shot: the odds rest on the starting fleets and do not shift as
  // ships are lost.
  const float share = attackerShare(a);
  const int pace = quickBattle(game, a) ? kQuickPace : 1;
  while (a.defenderShips > 0 && a.attackerShips > 0) {
    // The comparison is strict: with a share of 60, a roll of 59 costs the defenders a ship and a
    // roll of 60 the attackers.
    if (static_cast<float>(randomInt(game.random, 100)) < share) {
      --a.defenderShips;
      showShipsLeft(game.console, kDefenderPanel, a.defenderShips);
    } else {
      --a.attackerShips;
      showShipsLeft(game.console, kAttackerPanel, a.attackerShips);
    }
    const int battleDelay = kSlowestExchange - kSpeedUpPerShip * std::min(a.attackerShips, a.defenderShips);
    // The smaller side has 0 ships after the last exchange, so that pause is the full 700, or 700
    // / 50 = 14 at the quick pace.
    if (battleDelay > 1) pauseTicks(game, battleDelay / pace);
  }
}

void reportOutcome(Game& game, const Arrival& a) {
  Console& console = game.console;
  Planet& target = game.state.planets[static_cast<std::size_t>(a.target)];
  drawMessageBox(console);
  console.color(14, 4);
  // Each exchange takes one ship from one side, so a fight never empties both. A planet without
  // defenders skips the exchanges and falls to the whole fleet.
  if (a.defenderShips == 0) {
    target.owner = a.attackerOwner;
    // Only owner and ships change hands; the planet keeps its own killPercent and production,
    // whatever the fleet's kill was.
    target.ships = a.attackerShips;
    printAt(console, 22, 49, "Planet is invaded by " + nameOf(game, a.attackerOwner));
    printAt(console, 23, 56, "Push Any Key");
  } else {
    target.ships = a.defenderShips;
    printAt(console, 22, 54, "Planet is retained!");
    printAt(console, 23, 56, "Push any key");
    console.newline();
  }
}

}  // namespace

// Weighs each side by ships times kill: 50 ships at 40 against 30 at 50 give 100 * 2000 / (2000 +
// 1500), about 57. The two products must not both be zero, since their sum is the divisor.
float attackerShare(const Arrival& a) {
  const float attack = static_cast<float>(a.attackerShips) * static_cast<float>(a.attackerKill);
  const float defence = static_cast<float>(a.defenderShips) * static_cast<float>(a.defenderKill);
  return 100 * attack / (attack + defence);
}

void fightBattle(Game& game, Arrival arrival) {
  Console& console = game.console;
  console.color(14, 4);
  printAt(console, 22, 49, nameOf(game, arrival.attackerOwner) + " attacking planet " + planetLetter(game.state, arrival.target));
  highlightPlanet(game, arrival.target);
  drawPanel(console, kAttackerPanel, "Attacker: " + nameOf(game, arrival.attackerOwner), arrival.attackerKill,
            arrival.attackerShips);
  drawPanel(console, kDefenderPanel, "Defender: " + nameOf(game, arrival.defenderOwner), arrival.defenderKill,
            arrival.defenderShips);
  exchangeFire(game, arrival);
  // Stores the new owner and ships before the key wait, so the planet is un-highlighted with its
  // new values in place.
  reportOutcome(game, arrival);
  keyWait(game);
  unhighlightPlanet(game, arrival.target);
}

}  // namespace starwrest
