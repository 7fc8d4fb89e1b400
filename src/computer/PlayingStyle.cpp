#include "computer/PlayingStyle.h"

namespace starwrest {

PlayingStyle playingStyle(ComputerLevel level) {
  switch (level) {
    case ComputerLevel::easy:
      return {.weighOdds = false,
              .launchesPerTurn = 1,
              .alertResolutions = 0,
              .sendOnward = false};
    case ComputerLevel::normal:
      return {.reserveShare = 0.3};
    case ComputerLevel::hard:
      return {.reserveShare = 0.3, .gather = true, .parkAtEnd = true};
  }
  return {};
}

}  // namespace starwrest
