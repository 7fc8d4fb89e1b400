#include "program/Program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ReportingPlayers.h"
#include "support/ScreenText.h"

namespace starwrest {
namespace {

using namespace std::chrono_literals;

// Players who keep every screen they are shown, above the message line.
class WatchingPlayers : public testing::ReportingPlayers {
 public:
  void present(const TextScreen& screen) override {
    ReportingPlayers::present(screen);
    std::string text = testing::screenText(screen, 1, TextScreen::kRows - 1);
    if (screens.empty() || screens.back() != text) screens.push_back(std::move(text));
  }
  std::vector<std::string> screens;
};

// A three-player game of three turns, typed at the given pace from the setup
// on: every player sends one ship from his home to the next player's in every
// turn, an order no galaxy refuses. Answers every screen of the game.
std::vector<std::string> screensOfAGame(std::uint64_t seed, Nanoseconds keyDelay) {
  WatchingPlayers players;
  const std::string turn = "ab1\r\r" "bc1\r\r" "ca1\r\r";
  const std::string keys = "3\r3\r12\rc\rAnn\rBob\rCyrus\ry" + turn + turn + "n" + turn + "n";
  for (char key : keys) players.pushKey(Key(1, key), keyDelay);
  ProgramStart start;
  start.options.seed = seed;
  start.options.skipTitle = true;
  const ProgramEnd end = runProgram(players, start, "starwrest");
  EXPECT_FALSE(end.stopped);
  EXPECT_FALSE(players.keysLeft());
  return players.screens;
}

// Nothing when the two games showed the same screens; else the first that differ.
std::string firstDifference(const std::vector<std::string>& game, const std::vector<std::string>& other) {
  for (std::size_t i = 0; i < std::max(game.size(), other.size()); ++i) {
    const std::string a = i < game.size() ? game[i] : "(none)";
    const std::string b = i < other.size() ? other[i] : "(none)";
    if (a != b) return "screen " + std::to_string(i) + ":\n" + a + "\nagainst\n" + b;
  }
  return "";
}

// The message line draws chance too, and how much depends on how long the
// players take: with a seed, that must not change the galaxy or the battles.
TEST(Program, TheSameSeedAndKeysGiveTheSameGameAtAnyPace) {
  const std::vector<std::string> quick = screensOfAGame(2024, 0ms);
  ASSERT_NE(quick.back().find("total   total   total"), std::string::npos) << quick.back();
  EXPECT_EQ(firstDifference(screensOfAGame(2024, 0ms), quick), "");
  EXPECT_EQ(firstDifference(screensOfAGame(2024, 1500ms), quick), "");
  EXPECT_NE(firstDifference(screensOfAGame(2025, 0ms), quick), "");
}

}  // namespace
}  // namespace starwrest
