/*
 * Estimates travel times and battle outcomes from averages, without rolling dice. Distances become
 * whole resolutions, and fights are weighed by ships squared times kill percentage, from which
 * come both the force needed and the expected survivors.
 */
#include "computer/BattleOdds.h"

#include <algorithm>
#include <cmath>

#include "turn/FleetOrder.h"

namespace starwrest {

int resolutionsToArrive(float distanceLeft) {
  if (distanceLeft < 0) return 1;
  // Distance 0 takes one resolution, and exactly kCountdown takes two. A negative distance would
  // give 0 or less here, hence the check above.
  return static_cast<int>(std::floor(distanceLeft / kCountdown)) + 1;
}

int resolutionsBetween(const SeenPlanet& from, const SeenPlanet& to) {
  return resolutionsToArrive(fleetDistance(from.mapX, from.mapY, to.mapX, to.mapY));
}

int attackersNeeded(double defenders, double defenderKill, double attackerKill, double margin) {
  if (defenders <= 0) return 1;
  const double even = defenders * std::sqrt(defenderKill / std::max(attackerKill, 1.0));
  // At equal kills, 16 defenders and margin 1 need 16 + 4 + 1 = 21. The outer maximum matters when
  // the margin is negative.
  return std::max(1, static_cast<int>(std::ceil(even + margin * std::sqrt(defenders))) + 1);
}

// The same fight seen from the other side: no attackers need no defenders.
int defendersNeeded(double attackers, double attackerKill, double defenderKill, double margin) {
  if (attackers <= 0) return 0;
  return attackersNeeded(attackers, attackerKill, defenderKill, margin);
}

double averageDefenceKill(double kill) { return std::min<double>(kHighestDefenderKill, kill + kAverageDefenceBonus); }

BattleResult expectedBattle(double attackers, double attackerKill, double defenders, double defenderKill) {
  if (defenders <= 0) return {true, attackers};
  const double attack = attackers * attackers * attackerKill;
  const double hold = defenders * defenders * defenderKill;
  // At equal kills 20 attackers beat 10 defenders with 20 - 100 / 20 = 15 left. A tie goes to the
  // defender, with no ships left.
  if (attack > hold) return {true, attackers - hold / (attackers * attackerKill)};
  return {false, defenders - attack / (defenders * defenderKill)};
}

}  // namespace starwrest
