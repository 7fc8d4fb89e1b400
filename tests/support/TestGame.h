#pragma once

#include <cstdint>

#include "computer/ComputerPlayers.h"
#include "core/Game.h"
#include "platform/headless/HeadlessFrontend.h"

namespace starwrest::testing {

// A game on a headless front end (or one built on it) with a seeded random
// source: the setting of most tests. Fixtures derive from it next to
// ::testing::Test; a test that needs several games makes several.
template <typename FrontendType = HeadlessFrontend>
struct TestGame {
  explicit TestGame(std::uint64_t seed) : game(console, RandomSource(seed)), seed_(seed) {}
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  const Cell& cell(int row, int column) const { return console.screen().at(row, column); }

  // Whether the game's random source has made exactly `draws` draws: its next
  // number is the one a fresh source of the same seed gives after as many.
  // Takes that next number.
  bool hasDrawn(int draws) {
    RandomSource same(seed_);
    for (int draw = 0; draw < draws; ++draw) same.next();
    return game.random.next() == same.next();
  }

  FrontendType fe;
  Console console{fe};
  Game game;
  // The computer's memory, for the games in which it plays some seats.
  ComputerPlayers computers;

 private:
  std::uint64_t seed_;
};

}  // namespace starwrest::testing
