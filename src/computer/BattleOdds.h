#pragma once

#include "computer/SeatView.h"
#include "resolution/TurnResolution.h"

namespace starwrest {

// How many resolutions a fleet with this distance left needs to arrive.
int resolutionsToArrive(float distanceLeft);

// How many resolutions a fleet from one planet of the table needs to land
// on another, as the table's map places them.
int resolutionsBetween(const SeenPlanet& from, const SeenPlanet& to);

// The attackers of the given kill percentage that beat this many defenders
// of the given kill percentage most of the time. Every exchange of fire
// costs one side one ship, the attackers' chance growing with their ships
// times their kill percentage, so a fleet needs about defenders times the
// square root of the kill ratio; `margin` adds attackers for the luck of
// the dice, in units of the square root of the defenders (below 0, fewer
// for a gamble; never fewer than one ship).
int attackersNeeded(double defenders, double defenderKill, double attackerKill, double margin);

// The defenders of the given kill percentage that beat this many attackers
// most of the time, by the same reckoning.
int defendersNeeded(double attackers, double attackerKill, double defenderKill, double margin);

// The defence bonus a planet rolls on average.
constexpr double kAverageDefenceBonus = kDefenceBonusBase + (kDefenceBonusRange + 1) / 2.0;
// The kill percentage a planet of this kill defends with on an average roll.
double averageDefenceKill(double kill);

// The expected end of a battle, fought as one exchange after another at odds
// fixed by both sides' ships times kill percentage: the side whose ships
// times the square root of its kill percentage is larger wins, and loses
// the other's ships times the other's share of the exchanges over its own.
struct BattleResult {
  bool taken = false;
  double ships = 0;
};
BattleResult expectedBattle(double attackers, double attackerKill, double defenders, double defenderKill);

}  // namespace starwrest
