#pragma once

#include <random>
#include <string>

#include "core/GameState.h"
#include "platform/headless/HeadlessFrontend.h"

namespace starwrest::testing {

// Keys a player might plausibly type on the command line: mostly whole orders
// from one of his planets, mixed with stray labels, digits, RETURN and
// BACKSPACE. Made up on demand, so a game never runs out of keys.
class RandomKeyFrontend : public HeadlessFrontend {
 public:
  // Of every 20 key groups, `orders` are whole orders.
  explicit RandomKeyFrontend(std::uint64_t seed, int orders = 12) : random_(seed), orders_(orders) {}
  // The game whose player the orders are made for.
  void watch(const GameState& state) { state_ = &state; }

  std::optional<Key> readKey(Nanoseconds timeout) override {
    if (!keysLeft()) type(nextKeys());
    return HeadlessFrontend::readKey(timeout);
  }

 private:
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  char label(int planet) const { return state_->planetLetters[static_cast<std::size_t>(planet - 1)]; }

  std::string nextKeys() {
    const int roll = below(20);
    if (roll < orders_) return wholeOrder();
    if (roll < 15) return "\r";
    if (roll == 15) return "\b";
    if (roll < 18) return std::string(1, static_cast<char>('0' + below(10)));
    return std::string(1, label(1 + below(40)));
  }

  // From a planet of the player at the keyboard (when he has one), to any
  // planet, with one to three digits.
  std::string wholeOrder() {
    std::string keys;
    const int player = state_->currentPlayer;
    for (int tries = 0; tries < 40 && keys.empty(); ++tries) {
      const int p = 1 + below(state_->planetCount);
      if (state_->planets[static_cast<std::size_t>(p)].owner == player) keys += label(p);
    }
    if (keys.empty()) keys += label(1 + below(state_->planetCount));
    keys += label(1 + below(state_->planetCount));
    const int digits = 1 + below(3);
    for (int i = 0; i < digits; ++i) keys += static_cast<char>('0' + below(10));
    return keys + "\r";
  }

  const GameState* state_ = nullptr;
  std::mt19937_64 random_;
  int orders_;
};

}  // namespace starwrest::testing
