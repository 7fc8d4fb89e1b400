/*
 * Draws a random placement of the planets, shows it beside the list of players and repeats until
 * the answer is yes. The list is drawn once, while each refusal brings a new placement, a new map
 * and the question again.
 */
#include "setup/GalaxyGeneration.h"

#include <string>

#include "core/PlanetLabels.h"
#include "core/RandomNumbers.h"
#include "screen/Boxes.h"
#include "screen/GalaxyMap.h"
#include "screen/TextAt.h"
#include "screen/YesNo.h"

namespace starwrest {

namespace {

void showPlayerList(Game& game) {
  const GameState& s = game.state;
  Console& console = game.console;
  console.color(14, 0);
  // Player i stands on row i + 1, so the box needs two rows more than there are players: with 7
  // players the names fill rows 2 to 8 and the border closes on row 9, above the question box at
  // row 11.
  drawBox(console, 1, 1, s.playerCount + 2, 23);
  for (int i = 1; i <= s.playerCount; ++i) {
    const Player& player = s.players[static_cast<std::size_t>(i)];
    console.color(player.playerColour);
    console.locate(i + 1, 3);
    console.print(player.shortName);
    console.tab(9);
    console.print("Has Planet " + planetLabel(s, i));
    console.newline();
  }
}

// Every planet on a free cell, each free cell equally likely; a taken cell
// costs a new x and a new y.
void placePlanets(Game& game) {
  GameState& s = game.state;
  // A refused placement comes back here, and without the wipe its cells would still count as
  // taken.
  for (int x = 1; x <= s.mapWidth; ++x) {
    for (int y = 1; y <= s.mapHeight; ++y) s.occupancyGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = 0;
  }
  for (int p = 1; p <= s.planetCount; ++p) {
    int x = 0;
    int y = 0;
    // The draw has no limit on tries, so the map must have at least planetCount cells.
    do {
      x = randomInt(game.random, s.mapWidth);
      y = randomInt(game.random, s.mapHeight);
    } while (s.occupancyGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != 0);
    Planet& planet = s.planets[static_cast<std::size_t>(p)];
    planet.mapX = x;
    planet.mapY = y;
    s.occupancyGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = p;
  }
}

void askIfAccepted(Console& console) {
  console.color(14, 0);
  drawBox(console, 11, 1, 13, 22);
  console.color(15, 0);
  printAt(console, 12, 3, "Is this OK. (Y/N)");
}

}  // namespace

void generateGalaxy(Game& game) {
  Console& console = game.console;
  console.color(15, 1, 1);
  console.cls();
  showPlayerList(game);
  do {
    placePlanets(game);
    game.state.currentPlayer = kPreviewViewer;
    drawMap(game);
    askIfAccepted(console);
  } while (!readYesOrNo(console, [&console] { return console.waitKey(); }));
}

}  // namespace starwrest
