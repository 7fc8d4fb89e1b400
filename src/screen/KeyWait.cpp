#include "screen/KeyWait.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Keys.h"
#include "screen/TickerMessages.h"

namespace starwrest {

namespace {

constexpr std::size_t kVisibleWidth = 79;
constexpr std::size_t kTopUpBelow = 91;
constexpr std::size_t kFirstFill = 91;
constexpr std::size_t kGapAfterMessage = 100;

// The ticker's wait for one key: one tickerStep then one poll per pass. The
// polls between two steps are waited for in one go, and the passes they stand
// for are counted into tickerCounter, so the ticker moves exactly as if every
// pass had been made.
Key tickerKeyWait(Game& game) {
  GameState& s = game.state;
  for (;;) {
    tickerStep(game);
    const std::int64_t pollsToNextStep = std::max<std::int64_t>(1, s.tickerDelay + 1 - s.tickerCounter);
    const Console::PollResult result = game.console.waitKeyPolls(pollsToNextStep);
    s.tickerCounter += result.polls - 1;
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
