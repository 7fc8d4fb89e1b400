#pragma once

#include "core/Game.h"

namespace starwrest {

// Every resolution takes this much off each fleet's distance left; a fleet
// arrives once its distance left is below 0.
constexpr float kCountdown = 2;
// The defenders of an arrival fight with the planet's kill percentage plus
// kDefenceBonusBase + randomInt(kDefenceBonusRange), at most kHighestDefenderKill.
constexpr int kDefenceBonusBase = 10;
constexpr int kDefenceBonusRange = 25;
constexpr int kHighestDefenderKill = 80;

// Countdown, random events, arrivals and battles, production.
void resolveTurn(Game& game);
// Handles every fleet whose distanceLeft is below 0, from the last row down.
void processArrivals(Game& game);

}  // namespace starwrest
