/*
 * Checks the planet table as text and colour on the headless screen. The fixture spreads 40
 * planets over the map and gives three of them owners; a test then adjusts the state, draws the
 * table and compares rows or single cells. Planets are listed in two columns of 20, and a neutral
 * one shows its label alone, without its numbers.
 */
#include "turn/PlanetTable.h"

#include <gtest/gtest.h>

#include "support/ScreenText.h"
#include "support/SmallGalaxy.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using testing::rowText;
using testing::screenText;

// 40 planets: A is Alexander's, U (planet 21) and / (planet 40) are Bo's, the rest neutral.
class PlanetTableTest : public ::testing::Test, protected testing::TestGame<> {
 protected:
  PlanetTableTest() : TestGame(1) {
    GameState& s = game.state;
    testing::giveShortNames(s, {"Alexa", "Bo   "});
    s.planetCount = 40;
    for (int p = 1; p <= 40; ++p) {
      Planet& planet = s.planets[static_cast<std::size_t>(p)];
      // Lays out 16 planets for each x: planet 21 gets x = 20 / 16 + 1 = 2 and y = 20 % 16 + 1 =
      // 5.
      planet.mapX = (p - 1) / 16 + 1;
      planet.mapY = (p - 1) % 16 + 1;
      planet.ships = 3;
      planet.killPercent = 33;
      planet.production = 4;
    }
    own(1, 1, 10, 10, 40);
    own(21, 2, 125, 7, 23);
    own(40, 2, 0, 0, 49);
  }
  void own(int p, int owner, int ships, int production, int killPercent) {
    Planet& planet = game.state.planets[static_cast<std::size_t>(p)];
    planet.owner = owner;
    planet.shipsAtTurnStart = ships;
    planet.ships = ships - 5;  // orders of this turn already took ships away
    planet.production = production;
    planet.killPercent = killPercent;
  }
};

TEST_F(PlanetTableTest, EntriesInTwoColumnsWithShipsAtTurnStart) {
  game.state.currentPlayer = 1;
  showPlanetTable(game);
  EXPECT_EQ(screenText(console.screen(), 1, 5, 1, 40),
            "╔══════════════════════════════════════╗\n"
            "║P Ship Pr %% Owner  P Ship Pr %% Owner║\n"
            "║- ---- -- -- -----  - ---- -- -- -----║\n"
            "║A   10 10 40 Alexa  U  125  7 23 Bo   ║\n"
            "║B                   V                 ║\n");
  // Planets 20 and 40 share the last of the 20 rows. Planet 40 shows the 0 ships of the turn's
  // start, not the -5 that own() leaves in `ships`.
  EXPECT_EQ(rowText(console.screen(), 23, 1, 40), "║T                   /    0  0 49 Bo   ║");
  EXPECT_EQ(rowText(console.screen(), 24, 1, 40), "╚══════════════════════════════════════╝");
  EXPECT_EQ(cell(4, 22), (Cell{'U', 0x0A}));
  EXPECT_EQ(cell(4, 39), (Cell{' ', 0x0A}));  // the short name's own blanks
  EXPECT_EQ(cell(4, 2), (Cell{'A', 0x0F}));
  EXPECT_EQ(cell(5, 2), (Cell{'B', 0x07}));
  EXPECT_EQ(cell(5, 3), (Cell{' ', 0x0E}));  // the box's inside, untouched
  EXPECT_EQ(cell(2, 2).attribute, 0x0F);
  EXPECT_EQ(cell(1, 1).attribute, 0x0E);
  // 201 is the corner ╔ in code page 437.
  EXPECT_EQ(cell(1, 47), (Cell{201, 0x0E}));  // the map is drawn too
  EXPECT_EQ(cell(2, 78), (Cell{'A', 0x0F}));
}

TEST_F(PlanetTableTest, WideNumbersPushTheEntryRight) {
  game.state.planetCount = 21;
  own(1, 1, 12345, 10, 40);
  own(21, 2, 10, 150, 40);
  showPlanetTable(game);
  // A number too wide for its field is printed whole after a %. %12345 takes six columns, not
  // four, so the name ends in column 21, right against the U in its fixed column 22. In the right
  // half %150 pushes the blanks of Bo's name over the border in column 40.
  EXPECT_EQ(rowText(console.screen(), 4, 1, 45), "║A %12345 10 40 AlexaU   10 %150 40 Bo");
  EXPECT_EQ(cell(4, 40), (Cell{' ', 0x0A}));  // over the box's right side
  EXPECT_EQ(cell(4, 41), (Cell{' ', 0x0A}));
  EXPECT_EQ(rowText(console.screen(), 5, 1, 40), "║B                                     ║");
}

TEST_F(PlanetTableTest, FewPlanetsLeaveTheRightColumnEmpty) {
  // Planet 21 still has an owner in the state, but it lies past the count and is not listed.
  game.state.planetCount = 12;
  showPlanetTable(game);
  EXPECT_EQ(rowText(console.screen(), 15, 1, 40), "║L                                     ║");
  EXPECT_EQ(rowText(console.screen(), 16, 1, 40), "║                                      ║");
  EXPECT_EQ(rowText(console.screen(), 4, 1, 40), "║A   10 10 40 Alexa                    ║");
}

}  // namespace
}  // namespace starwrest
