/*
 * Draws the map and then lays the planet table over its left part, in two columns of up to 20
 * entries. An owned planet shows its figures and its owner in the owner's colour, a neutral one
 * just its label.
 */
#include "turn/PlanetTable.h"

#include <string>

#include "core/PlanetLabels.h"
#include "platform/NumberText.h"
#include "screen/Boxes.h"
#include "screen/GalaxyMap.h"
#include "screen/TextAt.h"

namespace starwrest {

namespace {

constexpr int kNeutralLabel = 7;
constexpr int kEntriesPerColumn = 20;

// Ships, production and kill percentage as " #### ## ## "; a number too wide
// for its places pushes the rest to the right.
std::string planetFigures(const Planet& planet) {
  // The ships shown are those at the start of the turn, so a launch made during entry does not
  // show in the table.
  return " " + formatField(planet.shipsAtTurnStart, "####") + " " + formatField(planet.production, "##") + " " +
         formatField(planet.killPercent, "##") + " ";
}

void showPlanetEntry(Game& game, int i) {
  Console& console = game.console;
  const Planet& planet = game.state.planets[static_cast<std::size_t>(i)];
  // Planet 20 lands on row 23 of the first column, and planet 21 on row 4 of the second.
  if (i <= kEntriesPerColumn) {
    console.locate(i + 3, 2);
  } else {
    console.locate(i - 17, 22);
  }
  const std::string label = planetLabel(game.state, i);
  // Returning here keeps a neutral planet's figures off the screen, and owner 0 is not looked up
  // as a player.
  if (planet.owner == 0) {
    console.color(kNeutralLabel, 0);
    console.print(label);
    return;
  }
  const Player& owner = game.state.players[static_cast<std::size_t>(planet.owner)];
  console.color(owner.playerColour, 0);
  console.print(label);
  console.print(planetFigures(planet));
  console.print(owner.shortName);
}

}  // namespace

void showPlanetTable(Game& game) {
  Console& console = game.console;
  drawMap(game);
  console.color(14, 0);
  drawBox(console, 1, 1, 24, 40);
  console.color(15, 0);
  printLines(console, {{2, 2, "P Ship Pr %% Owner  P Ship Pr %% Owner"},
                       {3, 2, "- ---- -- -- -----  - ---- -- -- -----"}});
  for (int i = 1; i <= game.state.planetCount; ++i) showPlanetEntry(game, i);
}

}  // namespace starwrest
