/*
 * Draws the galaxy map and marks single planets on it. drawMap lays down the frame, then empty
 * rows, then the planets on top, coloured for the current player. highlightPlanet and
 * unhighlightPlanet rewrite just the three cells around one planet, in its owner's colour whoever
 * is looking. They share planetRow and planetColumn with drawMap, so marks land on the letters.
 */
#include "screen/GalaxyMap.h"

#include <string>

#include "core/PlanetLabels.h"
#include "platform/Cp437.h"
#include "screen/Boxes.h"
#include "screen/DirectVideo.h"

namespace starwrest {

namespace {

constexpr int kMonochromeMarked = 13;
constexpr int kMonochromePlain = 7;
constexpr int kNeutralColour = 6;
constexpr int kBlink = 16;
constexpr int kBlinkingWhite = 31;

const Planet& planetOf(const Game& game, int planet) { return game.state.planets[static_cast<std::size_t>(planet)]; }

int planetRow(const Planet& planet) { return planet.mapX + 1; }
// mapY counts from the right edge in steps of two columns: 1 gives column 78 and 16 gives 48. The
// spare column between neighbours holds the half blocks of highlightPlanet.
int planetColumn(const Planet& planet) { return 80 - 2 * planet.mapY; }

int ownerColour(const Game& game, int owner) { return game.state.players[static_cast<std::size_t>(owner)].playerColour; }

// The colour of a planet whoever looks: its owner's, or the neutral colour.
int ownColour(const Game& game, int owner) { return owner != 0 ? ownerColour(game, owner) : kNeutralColour; }

// The planet's colour on the map for the player at the keyboard.
int mapColour(const Game& game, int owner) {
  const GameState& s = game.state;
  // In colour, owner 0 is sorted out before any player is looked up, and the preview shows all
  // owned planets in white instead of their owners' colours.
  if (s.colourMode == 1) {
    if (owner == 0) return kNeutralColour;
    return s.currentPlayer == kPreviewViewer ? 15 : ownerColour(game, owner);
  }
  // Without colour, the marked shade picks out the viewer's own planets, or in the preview all
  // that are owned.
  if (owner == s.currentPlayer) return kMonochromeMarked;
  return s.currentPlayer == kPreviewViewer && owner != 0 ? kMonochromeMarked : kMonochromePlain;
}

}  // namespace

void drawMap(Game& game) {
  const GameState& s = game.state;
  Console& console = game.console;
  // One column left of the largest mapY: a mapHeight of 16 puts the frame at column 47 and the
  // outermost planets at 48.
  const int left = 79 - 2 * s.mapHeight;
  console.color(14, 0);
  drawFrame(console, 1, left, s.mapWidth + 2, 80);
  console.color(7, 0);
  // drawFrame leaves the inside alone, so these rows wipe the earlier map and have to come before
  // the planets.
  for (int r = 1; r <= s.mapWidth; ++r) {
    console.locate(r + 1, left + 1);
    console.print(s.emptyMapRow);
  }
  for (int p = 1; p <= s.planetCount; ++p) {
    const Planet& planet = planetOf(game, p);
    console.locate(planetRow(planet), planetColumn(planet));
    console.color(mapColour(game, planet.owner), 0);
    const bool star = s.currentPlayer == kPreviewViewer && planet.owner != 0;
    console.print(std::string(1, star ? '*' : planetLetter(game.state, p)));
  }
}

void highlightPlanet(Game& game, int planet) {
  Console& console = game.console;
  const Planet& row = planetOf(game, planet);
  // Colours from 16 up rely on this: with blinking off, bit 7 would select a bright background
  // instead.
  setBlink(console, true);
  console.locate(planetRow(row), planetColumn(row) - 1);
  console.color(kBlinkingWhite, 0);
  console.print(std::string(1, cp437::kLeftHalfBlock));
  console.color(ownColour(game, row.owner) + kBlink, 0);
  console.print(std::string(1, planetLetter(game.state, planet)));
  console.color(kBlinkingWhite, 0);
  console.print(std::string(1, cp437::kRightHalfBlock));
}

void unhighlightPlanet(Game& game, int planet) {
  Console& console = game.console;
  const Planet& row = planetOf(game, planet);
  console.locate(planetRow(row), planetColumn(row) - 1);
  console.color(ownColour(game, row.owner), 0);
  // The blanks on both sides wipe the half blocks, which is why printing starts one column before
  // the letter.
  console.print(std::string{' ', planetLetter(game.state, planet), ' '});
}

}  // namespace starwrest
