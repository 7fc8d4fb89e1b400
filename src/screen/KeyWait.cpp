#include "screen/KeyWait.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/Delays.h"
#include "platform/Keys.h"
#include "screen/TickerMessages.h"

namespace starwrest {

namespace {

constexpr std::size_t kVisibleWidth = 79;
constexpr std::size_t kTopUpBelow = 91;
constexpr std::size_t kFirstFill = 91;
constexpr std::size_t kGapAfterMessage = 100;

// Passes of the ticker's wait, one tickerStep then one poll each, up to the
// next step and at most `most`. The polls are waited for in one go, and the
// passes they stand for are counted into tickerCounter, so the ticker moves
// exactly as if every pass had been made.
Console::PollResult tickerPasses(Game& game, std::int64_t most) {
  GameState& s = game.state;
  tickerStep(game);
  const std::int64_t pollsToNextStep = std::max<std::int64_t>(1, s.tickerDelay + 1 - s.tickerCounter);
  const Console::PollResult result = game.console.waitKeyPolls(std::min(most, pollsToNextStep));
  s.tickerCounter += result.polls - 1;
  return result;
}

Key tickerKeyWait(Game& game) {
  for (;;) {
    const Console::PollResult result = tickerPasses(game, std::numeric_limits<std::int64_t>::max());
    if (result.key) return *result.key;
  }
}

}  // namespace

void tickerStep(Game& game) {
  GameState& s = game.state;
  if (s.tickerFresh) {
    s.tickerFresh = false;
    s.tickerText = std::string(kFirstFill, ' ');
    return;
  }
  ++s.tickerCounter;
  if (s.tickerCounter <= s.tickerDelay) return;
  s.tickerCounter = 0;
  Console& console = game.console;
  console.locate(25, 1);
  console.color(15, 1);
  console.print(std::string_view(s.tickerText).substr(0, kVisibleWidth));
  s.tickerText.erase(0, 1);
  if (s.tickerText.size() < kTopUpBelow) s.tickerText += nextTickerMessage(game) + std::string(kGapAfterMessage, ' ');
}

void clearTickerLine(Console& console) {
  console.color(15, 1);
  console.locate(25, 1);
  console.print(std::string(kVisibleWidth, ' '));
}

void tickerPause(Game& game, std::int32_t n) {
  if (game.state.tickerEnabled != 1 || game.state.delayUnit == 0 || n <= 0) {
    pauseTicks(game, n);
    return;
  }
  const PollLength poll = std::max(game.console.pollLength(), PollLength(1));
  const auto polls = static_cast<std::int64_t>(PollLength(kDelayUnitLength * n) / poll);
  for (std::int64_t left = std::max<std::int64_t>(1, polls); left > 0;) left -= tickerPasses(game, left).polls;
}

Key keyWait(Game& game) {
  GameState& s = game.state;
  for (;;) {
    if (s.tickerEnabled != 1) return game.console.waitKey();
    const Key key = tickerKeyWait(game);
    if (key == keys::kUp) {
      s.tickerDelay = std::max<std::int64_t>(0, s.tickerDelay - 1);
    } else if (key == keys::kDown) {
      ++s.tickerDelay;
    } else {
      return key;
    }
  }
}

}  // namespace starwrest
