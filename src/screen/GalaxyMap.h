#pragma once

#include "core/Game.h"

namespace starwrest {

// currentPlayer values that stand for no player: the preview of a new galaxy
// (owned planets as stars) and a viewer who owns nothing.
constexpr int kPreviewViewer = 200;
constexpr int kNoViewer = 300;

// The galaxy map in rows 1..18, columns 47..80, drawn for currentPlayer.
void drawMap(Game& game);
// Planet p between blinking half blocks, its letter blinking in its owner's colour.
void highlightPlanet(Game& game, int planet);
// Planet p drawn plainly again in the colour of its owner at this moment.
void unhighlightPlanet(Game& game, int planet);

}  // namespace starwrest
