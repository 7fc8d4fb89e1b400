#include "computer/PlayingStyle.h"

#include "resolution/TurnResolution.h"

namespace starwrest {

PlayingStyle playingStyle(ComputerLevel level) {
  switch (level) {
    case ComputerLevel::easy:
      return {.weighOdds = false, .launchesPerTurn = 1, .alertResolutions = 0};
    case ComputerLevel::normal:
      return {.launchesPerTurn = 1, .alertResolutions = 0, .overkill = 2};
    case ComputerLevel::hard:
      return {.neutralDefenders = 5,
              .defenceBonus = kDefenceBonusBase + kDefenceBonusRange,
              .margin = 0,
              .alertResolutions = 1,
              .overkill = 3,
              .gather = true,
              .parkAtEnd = true};
  }
  return {};
}

}  // namespace starwrest
