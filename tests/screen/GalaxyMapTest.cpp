/*
 * Draws the galaxy map for a small fixed galaxy and checks the characters and colours of its
 * cells, then highlights planets and takes the marks away again. The fixture places three planets,
 * two owned and one neutral; each test sets the player at the keyboard, and where needed the
 * colour mode, before drawing. Highlighting works on the map already on the screen, so drawMap
 * comes first. Ownership changed between the two steps shows in the colours.
 */
#include "screen/GalaxyMap.h"

#include <gtest/gtest.h>

#include "support/ScreenText.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using testing::screenText;

// Player 1's home A in the top right cell, player 2's home B in the bottom left
// cell (next to the frame), neutral C in the middle.
class GalaxyMapTest : public ::testing::Test, protected testing::TestGame<> {
 protected:
  GalaxyMapTest() : TestGame(1) {
    GameState& s = game.state;
    s.playerCount = 2;
    s.planetCount = 3;
    place(1, 1, 1, 1);
    place(2, 2, 16, 16);
    place(3, 0, 5, 8);
  }
  // mapX runs down the screen and mapY runs from right to left, two columns a step: the row is
  // mapX + 1 and the column 80 - 2 * mapY. Planet 3 at 5, 8 therefore lands in row 6, column 64,
  // and planet 2 at 16, 16 in row 17, column 48.
  void place(int p, int owner, int x, int y) {
    Planet& planet = game.state.planets[static_cast<std::size_t>(p)];
    planet.owner = owner;
    planet.mapX = x;
    planet.mapY = y;
  }
};

TEST_F(GalaxyMapTest, PreviewShowsOwnedPlanetsAsStars) {
  // This value selects the preview, in which owned planets lose their letter to a star while the
  // neutral C keeps its own.
  game.state.currentPlayer = 200;
  drawMap(game);
  // The area is 18 rows by 34 columns: 16 map rows and 16 * 2 columns, plus the frame on each
  // side.
  EXPECT_EQ(screenText(console.screen(), 1, 18, 47, 80),
            "╔════════════════════════════════╗\n"
            "║· · · · · · · · · · · · · · · * ║\n"
            "║· · · · · · · · · · · · · · · · ║\n"
            "║· · · · · · · · · · · · · · · · ║\n"
            "║· · · · · · · · · · · · · · · · ║\n"
            "║· · · · · · · · C · · · · · · · ║\n"
            "║· · · · · · · · · · · · · · · · ║\n"
            "║· · · · · · · · · · · · · · · · ║\n"
            "║· · · · · · · · · · · · · · · · ║\n"
            "║· · · · · · · · · · · · · · · · ║\n"
            "║· · · · · · · · · · · · · · · · ║\n"
            "║· · · · · · · · · · · · · · · · ║\n"
            "║· · · · · · · · · · · · · · · · ║\n"
            "║· · · · · · · · · · · · · · · · ║\n"
            "║· · · · · · · · · · · · · · · · ║\n"
            "║· · · · · · · · · · · · · · · · ║\n"
            "║* · · · · · · · · · · · · · · · ║\n"
            "╚════════════════════════════════╝\n");
}

TEST_F(GalaxyMapTest, ColoursOfFrameDotsAndPlanets) {
  struct Case {
    int colourMode;
    int currentPlayer;
    std::uint8_t a, b, c;  // attributes of planets A, B, C
    char labelA;
  } cases[] = {
      {1, 200, 0x0F, 0x0F, 0x06, '*'},  // preview: owned planets bright white
      {1, 1, 0x0F, 0x0A, 0x06, 'A'},    // each owner's colour, whoever is at the keyboard
      {1, 2, 0x0F, 0x0A, 0x06, 'A'},
      {0, 1, 0x0D, 0x07, 0x07, 'A'},    // monochrome: the player at the keyboard marked
      {0, 2, 0x07, 0x0D, 0x07, 'A'},
      {0, 300, 0x07, 0x07, 0x07, 'A'},  // nobody marked
      {0, 0, 0x07, 0x07, 0x0D, 'A'},    // "player 0" marks the neutral planets
      {0, 200, 0x0D, 0x0D, 0x07, '*'},
  };
  // The map is drawn again over the previous case's without clearing, so each drawing has to
  // replace all the colours of the last.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.colourMode << " player " << c.currentPlayer);
    game.state.colourMode = c.colourMode;
    game.state.currentPlayer = c.currentPlayer;
    drawMap(game);
    EXPECT_EQ(cell(2, 78), (Cell{static_cast<std::uint8_t>(c.labelA), c.a}));
    EXPECT_EQ(cell(17, 48).attribute, c.b);
    EXPECT_EQ(cell(6, 64), (Cell{'C', c.c}));
    // Frame, dots and the gaps between them keep their colours in all eight cases; only the
    // planets vary.
    EXPECT_EQ(cell(1, 47), (Cell{201, 0x0E}));
    EXPECT_EQ(cell(18, 80), (Cell{188, 0x0E}));
    EXPECT_EQ(cell(9, 80), (Cell{186, 0x0E}));
    EXPECT_EQ(cell(9, 50), (Cell{250, 0x07}));
    EXPECT_EQ(cell(9, 51), (Cell{' ', 0x07}));
  }
}

TEST_F(GalaxyMapTest, HighlightNextToTheFrameOverwritesIt) {
  game.state.currentPlayer = 1;
  drawMap(game);
  // Switched off beforehand, so that the check after the highlight shows that the call itself
  // turns blinking on.
  console.screen().blinkEnabled = false;
  highlightPlanet(game, 2);
  EXPECT_TRUE(console.screen().blinkEnabled);
  // Planet 2 stands in column 48, so its left mark falls on the frame in column 47.
  EXPECT_EQ(cell(17, 47), (Cell{221, 0x8F}));
  // 0x8A is owner 2's colour 0x0A with the blink bit 0x80 added.
  EXPECT_EQ(cell(17, 48), (Cell{'B', 0x8A}));
  EXPECT_EQ(cell(17, 49), (Cell{222, 0x8F}));
  // The row above keeps its frame, as the marks touch only the planet's own row.
  EXPECT_EQ(cell(16, 47), (Cell{186, 0x0E}));

  game.state.planets[2].owner = 0;  // lost in the battle being reported
  unhighlightPlanet(game, 2);
  // The marks turn into blanks rather than into what stood there before, so this frame cell stays
  // empty until the map is drawn again. The colour is the new owner's, here neutral 0x06.
  EXPECT_EQ(cell(17, 47), (Cell{' ', 0x06}));
  EXPECT_EQ(cell(17, 48), (Cell{'B', 0x06}));
  EXPECT_EQ(cell(17, 49), (Cell{' ', 0x06}));
}

TEST_F(GalaxyMapTest, HighlightUsesOwnerColourInEveryMode) {
  // Monochrome and preview together would show planet 1 as a star in 0x0D; the highlight must
  // ignore both and use the letter in the owner's colour.
  game.state.colourMode = 0;
  game.state.currentPlayer = 200;
  drawMap(game);
  highlightPlanet(game, 1);  // mapY 1: the right mark lands inside the frame
  EXPECT_EQ(cell(2, 77), (Cell{221, 0x8F}));
  EXPECT_EQ(cell(2, 78), (Cell{'A', 0x8F}));
  EXPECT_EQ(cell(2, 79), (Cell{222, 0x8F}));
  EXPECT_EQ(cell(2, 80), (Cell{186, 0x0E}));
  highlightPlanet(game, 3);
  EXPECT_EQ(cell(6, 64), (Cell{'C', 0x86}));

  game.state.planets[3].owner = 2;  // taken during the report
  // The owner is looked up at this moment, so C leaves the highlight in player 2's 0x0A and not in
  // the neutral 0x06 it was highlighted with.
  unhighlightPlanet(game, 3);
  EXPECT_EQ(cell(6, 63), (Cell{' ', 0x0A}));
  EXPECT_EQ(cell(6, 64), (Cell{'C', 0x0A}));
  EXPECT_EQ(cell(6, 65), (Cell{' ', 0x0A}));
  unhighlightPlanet(game, 1);
  // Taking the highlight away does not bring back the preview's star; the letter stays.
  EXPECT_EQ(cell(2, 78), (Cell{'A', 0x0F}));
}

}  // namespace
}  // namespace starwrest
