/*
 * Generates galaxies from a fixed seed and checks the player list, the map preview and the
 * planets' cells. The expected cells come from a replay of the random draws, which matches only
 * while the generator draws x before y, planet after planet, and draws both again when a cell is
 * taken. Each test fills in players and planets first, since generation changes only where the
 * planets lie, and then types the answers to the question.
 */
#include "setup/GalaxyGeneration.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/ScreenText.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using testing::screenText;

struct MapCell {
  int x;
  int y;
};

// The placements a source with this seed gives, one after another.
std::vector<std::vector<MapCell>> placementsFrom(std::uint64_t seed, int planets, int times, int& collisions) {
  RandomSource random(seed);
  std::vector<std::vector<MapCell>> placements;
  for (int t = 0; t < times; ++t) {
    // Coordinates run from 1 to 16, so index 0 stays unused and 17 entries are needed.
    std::array<std::array<bool, 17>, 17> taken{};
    std::vector<MapCell> cells;
    for (int p = 1; p <= planets; ++p) {
      // Braces evaluate their values from left to right, so x is surely drawn before y; function
      // arguments would not promise that.
      MapCell c{randomInt(random, 16), randomInt(random, 16)};
      while (taken[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)]) {
        // Adds to the caller's count over all placements, so the caller must set it to zero first.
        ++collisions;
        c = {randomInt(random, 16), randomInt(random, 16)};
      }
      taken[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)] = true;
      cells.push_back(c);
    }
    placements.push_back(cells);
  }
  return placements;
}

// A new seed must still make two of forty planets hit the same cell, or the collision test stops
// at its assertion.
constexpr std::uint64_t kSeed = 11;

class GalaxyGenerationTest : public ::testing::Test, protected testing::TestGame<> {
 protected:
  GalaxyGenerationTest() : TestGame(kSeed) {}

  // Called by hand in each test, as the sizes differ; it is not GoogleTest's own SetUp hook. The
  // name table allows at most 7 players.
  void setUp(int players, int planets) {
    GameState& s = game.state;
    s.playerCount = players;
    s.planetCount = planets;
    const char* names[] = {"", "Alexa", "Bo   ", "Cy   ", "Dee  ", "Ed   ", "Flo  ", "Gus  "};
    for (int p = 1; p <= players; ++p) s.players[static_cast<std::size_t>(p)].shortName = names[p];
    for (int p = 1; p <= planets; ++p) {
      Planet& planet = s.planets[static_cast<std::size_t>(p)];
      planet.owner = p <= players ? p : 0;
      // A different number for each planet, so that a swap or a reset during generation would be
      // noticed.
      planet.ships = p;
    }
  }
};

TEST_F(GalaxyGenerationTest, PlayerListQuestionAndPreview) {
  setUp(7, 12);
  fe.type("y");
  generateGalaxy(game);
  EXPECT_EQ(screenText(console.screen(), 1, 14, 1, 23),
            "╔═════════════════════╗\n"
            "║ Alexa Has Planet A  ║\n"
            "║ Bo    Has Planet B  ║\n"
            "║ Cy    Has Planet C  ║\n"
            "║ Dee   Has Planet D  ║\n"
            "║ Ed    Has Planet E  ║\n"
            "║ Flo   Has Planet F  ║\n"
            "║ Gus   Has Planet G  ║\n"
            "╚═════════════════════╝\n"
            "\n"
            "╔════════════════════╗\n"
            "║ Is this OK. (Y/N)  ║\n"
            "╚════════════════════╝\n"
            "\n");
  EXPECT_EQ(cell(1, 1).attribute, 0x0E);
  EXPECT_EQ(cell(3, 3), (Cell{'B', 0x0A}));
  EXPECT_EQ(cell(3, 8), (Cell{' ', 0x0A}));   // the blanks up to column 9
  EXPECT_EQ(cell(8, 20), (Cell{'G', 0x0D}));
  EXPECT_EQ(cell(8, 21), (Cell{' ', 0x0E}));  // the box's own inside
  EXPECT_EQ(cell(10, 1).attribute & 0xF0, 0x10);
  EXPECT_EQ(cell(12, 3), (Cell{'I', 0x0F}));
  EXPECT_EQ(console.screen().cursorRow, 12);
  // The question fills columns 3 to 19, so the cursor waits right behind it.
  EXPECT_EQ(console.screen().cursorColumn, 20);
  EXPECT_EQ(console.screen().border, 1);
  EXPECT_EQ(game.state.currentPlayer, 200);
  for (int p = 1; p <= 12; ++p) {
    SCOPED_TRACE(p);
    const Planet& planet = game.state.planets[static_cast<std::size_t>(p)];
    // mapX runs down the screen and mapY from right to left, two columns a step: (1, 16) is shown
    // at row 2, column 48, and (16, 1) at row 17, column 78.
    const Cell shown = cell(planet.mapX + 1, 80 - 2 * planet.mapY);
    const Cell expected = p <= 7 ? Cell{'*', 0x0F} : Cell{static_cast<std::uint8_t>(game.state.planetLetters[p - 1]), 0x06};
    EXPECT_EQ(shown, expected);
  }
  // Character 200 is the corner ╚ in code page 437, just outside the lower left of the map area.
  EXPECT_EQ(cell(18, 47).character, 200);
}

TEST_F(GalaxyGenerationTest, FortyPlanetsOnDistinctCellsInDrawOrder) {
  setUp(2, 40);
  fe.type("y");
  generateGalaxy(game);
  int collisions = 0;
  const auto expected = placementsFrom(kSeed, 40, 1, collisions).front();
  ASSERT_GT(collisions, 0);  // the seed must make some planet try again
  int occupied = 0;
  // Starts at 0 so that an entry outside the 1 to 16 range is counted as well.
  for (int x = 0; x <= 16; ++x) {
    for (int y = 0; y <= 16; ++y) occupied += game.state.occupancyGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != 0;
  }
  EXPECT_EQ(occupied, 40);
  for (int p = 1; p <= 40; ++p) {
    SCOPED_TRACE(p);
    const Planet& planet = game.state.planets[static_cast<std::size_t>(p)];
    EXPECT_EQ(planet.mapX, expected[static_cast<std::size_t>(p - 1)].x);
    EXPECT_EQ(planet.mapY, expected[static_cast<std::size_t>(p - 1)].y);
    EXPECT_EQ(game.state.occupancyGrid[static_cast<std::size_t>(planet.mapX)][static_cast<std::size_t>(planet.mapY)], p);
  }
}

TEST_F(GalaxyGenerationTest, NoGivesANewPlacementAndOtherKeysBeep) {
  setUp(2, 30);
  // n and N each reject a galaxy, the blank, x and ? only beep, and y accepts the third galaxy.
  fe.type("nN x?y");
  generateGalaxy(game);
  EXPECT_EQ(fe.beeps, 3);
  EXPECT_FALSE(fe.keysLeft());
  int collisions = 0;
  // The third placement matches only if the beeping keys drew no random numbers.
  const auto placements = placementsFrom(kSeed, 30, 3, collisions);
  for (int p = 1; p <= 30; ++p) {
    SCOPED_TRACE(p);
    const Planet& planet = game.state.planets[static_cast<std::size_t>(p)];
    EXPECT_EQ(planet.mapX, placements[2][static_cast<std::size_t>(p - 1)].x);
    EXPECT_EQ(planet.mapY, placements[2][static_cast<std::size_t>(p - 1)].y);
    EXPECT_EQ(planet.ships, p);  // only the cells change
    EXPECT_EQ(planet.owner, p <= 2 ? p : 0);
  }
  int occupied = 0;
  for (const auto& column : game.state.occupancyGrid) {
    for (int planet : column) occupied += planet != 0;
  }
  EXPECT_EQ(occupied, 30);  // nothing left over from the rejected galaxies
  EXPECT_EQ(screenText(console.screen(), 1, 5, 1, 23),
            "╔═════════════════════╗\n"
            "║ Alexa Has Planet A  ║\n"
            "║ Bo    Has Planet B  ║\n"
            "╚═════════════════════╝\n"
            "\n");
}

TEST_F(GalaxyGenerationTest, TwoHomePlanetsOnlyShowTwoStars) {
  setUp(2, 2);
  fe.type("y");
  generateGalaxy(game);
  int stars = 0;
  int letters = 0;
  // These rows and columns are the inside of the map. Besides stars, only blanks and character
  // 250, the small dot of code page 437, may stand there.
  for (int row = 2; row <= 17; ++row) {
    for (int column = 48; column <= 79; ++column) {
      const std::uint8_t c = cell(row, column).character;
      stars += c == '*';
      letters += c != '*' && c != ' ' && c != 250;
    }
  }
  EXPECT_EQ(stars, 2);
  EXPECT_EQ(letters, 0);
}

}  // namespace
}  // namespace starwrest
