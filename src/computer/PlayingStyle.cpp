/*
 * Gives each computer level its set of weights for the planner. A case names just the fields that
 * differ from the defaults in PlayingStyle, so changing a default there also changes each level
 * that leaves the field out. Designated initializers must keep the order in which the struct
 * declares its fields.
 */
#include "computer/PlayingStyle.h"

#include "resolution/TurnResolution.h"

namespace starwrest {

PlayingStyle playingStyle(ComputerLevel level) {
  switch (level) {
    case ComputerLevel::easy:
      return {.weighOdds = false};
    case ComputerLevel::normal:
      return {.overkill = 2,
              .neutralOverkill = 1.5,
              .heldShipCost = 1.5,
              .forward = true,
              .forwardOutOfReach = true,
              .lastShipsInFlight = true};
    case ComputerLevel::hard:
      return {.neutralDefenders = kNeutralShips.highest() - 1,
              .defenceBonus = kDefenceBonusBase + 1,
              .margin = 0,
              .overkill = 20,
              .neutralOverkill = 3,
              .joinStrikes = true,
              .jointReach = 2,
              .enemyKeeps = 0,
              .nearestStrikes = true,
              .duelDaring = 3,
              .allOrNothing = 0.6,
              .heldShipCost = 2,
              .aimFalloff = 1,
              .strikeReach = 1,
              .strikeShare = 0.3,
              .travelCost = 8,
              .forward = true,
              .strongerKill = 1.5,
              .lastShipsInFlight = true,
              .lookAhead = 4,
              .mirrorLikeness = 0.8};
  }
  // Reached by a value without a case: the plain defaults, which weigh odds, unlike the easy
  // level.
  return {};
}

}  // namespace starwrest
