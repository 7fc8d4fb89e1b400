#include "program/StartUp.h"

#include <algorithm>

#include "core/Delays.h"
#include "program/Calibration.h"
#include "screen/TextAt.h"

namespace starwrest {

void applyDelayUnit(Game& game, std::int32_t delayUnit) {
  game.state.delayUnit = delayUnit;
  game.state.tickerDelay = 3 * static_cast<std::int64_t>(delayUnit);
  // One keyboard poll stands for four iterations of the counting loop.
  game.console.setPollLength(PollLength(4 * kDelayUnitLength) / std::max<std::int32_t>(delayUnit, 1));
}

void startUp(Game& game, const std::function<std::int64_t()>& countWindow) {
  Console& console = game.console;
  console.cls();
  printAt(console, 10, 10, "Computing system speed for proper game play.   Please stand by...");
  console.present();
  // The screen is shown again after every window, so that a front end can
  // answer its window system (a close, an uncovered window) while it counts.
  const auto countAndShow = [&] {
    const std::int64_t count = countWindow();
    console.present();
    return count;
  };
  applyDelayUnit(game, std::min(delayUnitFromCount(calibrateLoopSpeed(countAndShow)), kFastestDelayUnit));
}

}  // namespace starwrest
