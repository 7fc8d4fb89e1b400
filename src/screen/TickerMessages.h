#pragma once

#include <string>

#include "core/Game.h"

namespace starwrest {

constexpr int kTickerMessageCount = 33;

// Message n (1..33) of the ticker, with p the player it quotes.
std::string tickerMessage(const GameState& state, int n, int p);
// Every player's name and score, in rank order.
std::string standingsLine(const GameState& state);
// The next message to queue: the draws of n and p are made on every build; on
// turns divisible by 3 the first build of the turn is the standings line.
std::string nextTickerMessage(Game& game);

}  // namespace starwrest
