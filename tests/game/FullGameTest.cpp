#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "program/MainSequence.h"
#include "support/ReportingPlayers.h"
#include "support/ScreenText.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using namespace std::chrono_literals;
using testing::rowText;
using testing::screenText;

// One player's final figures, counted from the tables.
struct Figures {
  int planets = 0;
  int atBase = 0;
  int inTransit = 0;
  int production = 0;
  int killSum = 0;
  float score() const {
    return 30.0f * static_cast<float>(planets) + static_cast<float>(atBase) + 1.1f * static_cast<float>(inTransit) +
           6.0f * static_cast<float>(production) + static_cast<float>(killSum);
  }
};

Figures figuresOf(const GameState& s, int player) {
  Figures f;
  for (int p = 1; p <= s.planetCount; ++p) {
    const Planet& planet = s.planets[static_cast<std::size_t>(p)];
    if (planet.owner != player) continue;
    ++f.planets;
    f.atBase += planet.ships;
    f.production += planet.production;
    f.killSum += planet.killPercent;
  }
  for (int row = 1; row <= s.fleetCount; ++row) {
    if (s.fleets[static_cast<std::size_t>(row)].owner == player) f.inTransit += s.fleets[static_cast<std::size_t>(row)].ships;
  }
  return f;
}

std::vector<double> numbersAfterColon(const std::string& row) {
  std::istringstream in(row.substr(row.find(':') + 1));
  std::vector<double> numbers;
  for (double n = 0; in >> n;) numbers.push_back(n);
  return numbers;
}

TEST(FullGame, SeededThreePlayerGameEndsWithTheTableOfTheFinalGalaxy) {
  testing::TestGame<testing::ReportingPlayers> test(2024);
  testing::ReportingPlayers& fe = test.fe;
  Game& game = test.game;
  // Title: any key after the banner, no edition pages, no instructions.
  fe.pushKey(" ", 2s);
  fe.pushKey("n", 10ms);
  fe.pushKey("N", 10ms);
  // Setup: three players, three turns, twelve planets, colour, the names; the galaxy is accepted.
  fe.type("3\r3\r12\rc\rAnn\rBob\rCyrus\ry");
  // Turn 1: Ann attacks Bob's home with everything, Bob a neutral planet, Cyrus sends ships
  // out and some to his own planet.
  fe.type("ab10\r\r" "bd6\r\r" "ce4\rcc2\r\r");
  // Turn 2: Bob strikes back at Ann; then no more turns are wanted.
  fe.type("\r" "ba5\r\r" "\r" "n");
  // Turn 3, the last: Cyrus attacks Ann.
  fe.type("\r" "\r" "ca8\r\r");
  // The fleets still in flight are resolved.
  fe.type("y");

  runMainSequence(game, test.computers);

  const GameState& s = game.state;
  EXPECT_FALSE(fe.keysLeft());
  EXPECT_EQ(fe.beeps, 0);
  EXPECT_EQ(s.turn, 4);
  EXPECT_EQ(s.fleetCount, 0);
  EXPECT_GT(fe.reportsAnswered, 5);

  const TextScreen& screen = fe.shown();
  EXPECT_EQ(screenText(screen, 1, 3),
            "        total   total   total  total  ships in  ships at  average   average\n"
            "Player  score  planets  ships  prod.  transit     base     kill%   production\n"
            "------  -----  -------  -----  -----  --------  --------  -------  ----------\n");
  float previousScore = 1e9f;
  std::vector<std::string> names;
  for (int rank = 1; rank <= 3; ++rank) {
    SCOPED_TRACE(rank);
    const std::string row = rowText(screen, 3 + rank);
    ASSERT_EQ(row.substr(6, 1), ":");
    const std::string name = row.substr(0, row.find(' '));
    names.push_back(name);
    int player = 0;
    for (int p = 1; p <= 3; ++p) {
      if (s.players[static_cast<std::size_t>(p)].fullName == name) player = p;
    }
    ASSERT_NE(player, 0) << row;
    EXPECT_EQ(screen.at(3 + rank, 1).attribute & 0x0F, s.players[static_cast<std::size_t>(player)].playerColour);
    const Figures f = figuresOf(s, player);
    const double planets = f.planets == 0 ? 0.00001 : f.planets;
    const std::vector<double> shown = numbersAfterColon(row);
    ASSERT_EQ(shown.size(), 8u) << row;
    EXPECT_EQ(shown[0], std::round(f.score())) << row;
    EXPECT_EQ(shown[1], f.planets) << row;
    EXPECT_EQ(shown[2], f.atBase + f.inTransit) << row;
    EXPECT_EQ(shown[3], f.production) << row;
    EXPECT_EQ(shown[4], f.inTransit) << row;
    EXPECT_EQ(shown[5], f.atBase) << row;
    EXPECT_EQ(shown[6], std::round(f.killSum / planets)) << row;
    EXPECT_EQ(shown[7], std::round(f.production / planets * 10) / 10) << row;
    EXPECT_LE(f.score(), previousScore) << "ranked by score";
    previousScore = f.score();
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob", "Cyrus"}));
  EXPECT_EQ(rowText(screen, 9), "Thank you for playing STARWREST 2.4!");
}

}  // namespace
}  // namespace starwrest
