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
      return {.neutralDefenders = 8,
              .defenceBonus = kDefenceBonusBase + 1,
              .margin = 0,
              .overkill = 4,
              .neutralOverkill = 2.5,
              .joinStrikes = true,
              .jointReach = 2,
              .enemyKeeps = 0.3,
              .heldShipCost = 1.5,
              .forward = true,
              .lastShipsInFlight = true};
  }
  return {};
}

}  // namespace starwrest
