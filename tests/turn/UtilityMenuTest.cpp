/*
 * Runs the utility menu and the distance calculator on scripted keys and checks the screen, the
 * beeps and the game state. One string scripts a whole visit: a digit picks a command and the keys
 * after it feed that command's own dialogue. A completed command leaves the menu, while a refused
 * file name brings it back, so a script needs a closing 8 only when nothing else ends the visit.
 * Checks that no keys are left show that each prompt took its share.
 */
#include "turn/UtilityMenu.h"

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Keys.h"
#include "support/ScratchDirectory.h"
#include "support/ScreenText.h"
#include "support/SmallGame.h"
#include "support/TestGame.h"
#include "turn/DistanceCalculator.h"
#include "turn/PlanetTable.h"
#include "turn/SaveFile.h"

namespace starwrest {
namespace {

using testing::ScratchDirectory;
using testing::screenText;
using testing::smallGame;

// An attribute holds the background in its high four bits and the foreground in its low four: 0x4F
// is background 4, red, with foreground 15, white.
constexpr std::uint8_t kWhiteOnRed = 0x4F;
constexpr std::uint8_t kCyanOnRed = 0x4B;
constexpr std::uint8_t kWhiteOnBlue = 0x1F;

struct MenuGame : testing::TestGame<> {
  MenuGame() : TestGame(3) {
    game.state = smallGame();
    game.state.tickerEnabled = 0;
  }
  // The text inside the box from the column to the last non-blank of the row.
  std::string rowFrom(int row, int column) const { return testing::rowText(console.screen(), row, column, 39); }
};

TEST(UtilityMenu, ShowsItsEightCommands) {
  MenuGame test;
  test.fe.type("8");
  utilityMenu(test.game);
  const char* lines[] = {
      "1)  Compute distances and times", "2)  Review the instructions",      "3)  How to enter your moves!!!!!!",
      "4)  Turn messages on/off",        "5)  Save your game",               "6)  Load a new game",
      "7)  End the game after this turn", "8)  Return to the game",
  };
  EXPECT_EQ(test.rowFrom(6, 4), "Extra Commands  -- Choose One");
  // Command n stands on row 8 + n, so 1) is on row 9 and 8) on row 16.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(test.rowFrom(9 + i, 4), lines[i]);
  EXPECT_EQ(test.console.screen().at(9, 4).attribute, kWhiteOnRed);
  EXPECT_EQ(test.console.screen().at(1, 1).attribute, kWhiteOnRed);
  EXPECT_EQ(test.fe.beeps, 0);
  // The lambda builds the expected state by the same two steps as the fixture's constructor.
  EXPECT_TRUE(test.game.state == [] {
    GameState state = smallGame();
    state.tickerEnabled = 0;
    return state;
  }()) << "returning to the game changes nothing";
}

TEST(UtilityMenu, KeysOutsideOneToEightBeep) {
  MenuGame test;
  // The literal is split because a hex escape takes every hex digit after it, so 90a would be
  // swallowed. It gives five keys, Escape, 9, 0, a and blank, and the arrow makes the sixth beep.
  test.fe.type("\x1b" "90a ");
  test.fe.pushKey(keys::kUp);
  test.fe.type("8");
  utilityMenu(test.game);
  EXPECT_EQ(test.fe.beeps, 6);
  EXPECT_FALSE(test.fe.keysLeft());
}

TEST(UtilityMenu, TurnMessagesToggleAndWipeTheTickerRow) {
  MenuGame test;
  test.game.state.tickerEnabled = 1;
  for (int round = 0; round < 2; ++round) {
    // Refilled each round, so that switching on and switching off each have to wipe the row
    // themselves.
    for (int column = 1; column <= TextScreen::kColumns; ++column) test.console.screen().at(25, column) = Cell{'x', 0x2E};
    test.fe.type("4");
    utilityMenu(test.game);
    EXPECT_EQ(test.game.state.tickerEnabled, round == 0 ? 0 : 1);
    for (int column = 1; column <= 79; ++column) {
      EXPECT_EQ(test.console.screen().at(25, column), (Cell{' ', kWhiteOnBlue})) << column;
    }
    // The wipe stops at column 79, and the last column keeps what it had.
    EXPECT_EQ(test.console.screen().at(25, 80).character, 'x');
  }
}

TEST(UtilityMenu, EndTheGameAfterThisTurn) {
  MenuGame test;
  test.fe.type("7");
  utilityMenu(test.game);
  EXPECT_EQ(test.game.state.lastTurn, 3);
  // Choosing it again is no toggle: the last turn stays at the current turn, 3.
  test.fe.type("7");
  utilityMenu(test.game);
  EXPECT_EQ(test.game.state.lastTurn, 3);
}

TEST(UtilityMenu, ARefusedFileNameShowsTheMenuAgain) {
  ScratchDirectory scratch;
  MenuGame test;
  // The name bad.name has eight characters, so only its dot is at fault: first beep, and the menu
  // returns. Then 6 opens the load dialogue, the bare Return is refused with the second beep, and
  // 8 leaves.
  test.fe.type("5bad.name\r6\r8");
  utilityMenu(test.game);
  EXPECT_EQ(test.fe.beeps, 2);
  EXPECT_FALSE(test.fe.keysLeft());
  EXPECT_EQ(test.rowFrom(6, 4), "Extra Commands  -- Choose One");
  // Row 14 is also where the file dialogue prompts for the name, so this shows that the menu was
  // drawn over it.
  EXPECT_EQ(test.rowFrom(14, 4), "6)  Load a new game");
  EXPECT_TRUE(scratch.entries().empty());
}

TEST(UtilityMenu, SavesAndLoadsTheGame) {
  ScratchDirectory scratch;
  MenuGame saver;
  saver.fe.type("5GAME1\r");
  utilityMenu(saver.game);
  EXPECT_FALSE(saver.fe.keysLeft());
  EXPECT_EQ(readWholeFile("GAME1KDX"), savedGameText(saver.game.state));

  MenuGame loader;
  // Both values differ from the saved 3 and 7, so the checks below pass only if the load took
  // effect.
  loader.game.state.turn = 17;
  loader.game.state.planets[1].ships = 99;
  loader.fe.type("6GAME1\r");
  utilityMenu(loader.game);
  EXPECT_FALSE(loader.fe.keysLeft());
  EXPECT_EQ(loader.game.state.turn, 3);
  EXPECT_EQ(loader.game.state.planets[1].ships, 7);
}

TEST(UtilityMenu, AfterTheInstructionsTheRedrawRebuildsTheGameScreen) {
  // The game screen as it first stands: blanks on blue, then the table and map.
  MenuGame fresh;
  // The colour is set before clearing, because the blanks take the current background.
  fresh.console.color(15, 1);
  fresh.console.cls();
  showPlanetTable(fresh.game);

  MenuGame test;
  test.fe.type("2");
  for (int page = 0; page < 6; ++page) test.fe.pushKey(" ", std::chrono::milliseconds(10));
  utilityMenu(test.game);
  EXPECT_FALSE(test.fe.keysLeft()) << "each of the six pages waits for a key";
  showPlanetTable(test.game);
  EXPECT_EQ(screenText(test.console.screen()), screenText(fresh.console.screen()))
      << "no text of the last page stays between the table and the map";
  // Compares attributes too, which the text comparison above cannot see; that one comes first for
  // its readable message.
  EXPECT_TRUE(test.console.screen().cells == fresh.console.screen().cells);
}

TEST(UtilityMenu, TheHelpBoxWaitsForAnyKey) {
  MenuGame test;
  test.fe.type("3");
  // The box asks for Return, yet q is enough to close it.
  test.fe.pushKey("q", std::chrono::seconds(1));  // typed after the box is shown
  utilityMenu(test.game);
  EXPECT_FALSE(test.fe.keysLeft());
  EXPECT_EQ(test.rowFrom(6, 4), "The command line (lower-right box)");
  EXPECT_EQ(test.rowFrom(12, 4), "your OPPONENTS!  So just enter");
  EXPECT_EQ(test.rowFrom(18, 4), "without entering a FROM planet.");
  EXPECT_EQ(test.rowFrom(19, 4), "");
  EXPECT_EQ(test.rowFrom(20, 4), "Hit <RETURN> to continue");
  EXPECT_EQ(test.console.screen().at(20, 4).attribute, kWhiteOnRed);
}

// Planets on a row and one diagonal: A(1,1) B(2,1) C(2,2) D(4,1) E(6,1).
void placeCalculatorPlanets(MenuGame& test) {
  GameState& state = test.game.state;
  // This replaces the fixture's whole state, so it must come before the other assignments, and the
  // ticker has to be switched off again.
  state = initialGameState();
  state.tickerEnabled = 0;
  state.turn = 7;
  state.planetCount = 5;
  const int cells[][2] = {{1, 1}, {2, 1}, {2, 2}, {4, 1}, {6, 1}};
  for (int i = 1; i <= 5; ++i) {
    state.planets[i].mapX = cells[i - 1][0];
    // Planets count from 1 and the table from 0, hence i - 1.
    state.planets[i].mapY = cells[i - 1][1];
  }
}

TEST(DistanceCalculator, PrintsDistanceAndArrivalTurn) {
  // A map step is half a light year: c to e is 4 across and 1 down, √17 / 2 = 2.0615, printed as
  // 2.061 because further digits are cut, not rounded. The arrivals fit turn + distance rounded up
  // - 1: 7 + 3 - 1 = 9 for 2.061, and 7 + 0 - 1 = 6 for a planet to itself. Letters work in either
  // case.
  const struct {
    const char* keys;
    const char* distance;
    const char* arrival;
  } cases[] = {
      {"ab", "The distance is .5  light years.", "Ships will arrive after turn 7"},
      {"ac", "The distance is .707  light years.", "Ships will arrive after turn 7"},
      {"AD", "The distance is 1.5  light years.", "Ships will arrive after turn 8"},
      {"ae", "The distance is 2.5  light years.", "Ships will arrive after turn 9"},
      {"Ea", "The distance is 2.5  light years.", "Ships will arrive after turn 9"},
      {"ce", "The distance is 2.061  light years.", "Ships will arrive after turn 9"},
      {"bb", "The distance is 0  light years.", "Ships will arrive after turn 6"},
  };
  for (const auto& c : cases) {
    MenuGame test;
    placeCalculatorPlanets(test);
    // The x answers the closing prompt for any key.
    test.fe.type(std::string(c.keys) + "x");
    distanceCalculator(test.game);
    EXPECT_FALSE(test.fe.keysLeft()) << c.keys;
    EXPECT_EQ(test.rowFrom(13, 4), c.distance) << c.keys;
    EXPECT_EQ(test.rowFrom(15, 4), c.arrival) << c.keys;
  }
}

TEST(DistanceCalculator, ShowsItsTextsButNotThePlanets) {
  MenuGame test;
  placeCalculatorPlanets(test);
  // The first three keys are refused at the "from" prompt until a is taken, and the bracket at the
  // "to" prompt until b is. The final blank closes the box.
  test.fe.type("f?");
  test.fe.pushKey(keys::kLeft);
  test.fe.type("a[b ");
  distanceCalculator(test.game);
  EXPECT_EQ(test.fe.beeps, 4);  // planet 6 of 5, no planet, an arrow, planet 37 of 5
  const struct {
    int row;
    const char* text;
    std::uint8_t attribute;
  } lines[] = {
      {6, "    Compute distances and times", kCyanOnRed}, {8, "Compute distance from :", kCyanOnRed},
      {10, "Compute distance to :", kWhiteOnRed},        {13, "The distance is .5  light years.", kWhiteOnRed},
      {18, "(Ships travel at 'light speed')", kWhiteOnRed}, {19, "(Each dot is .5 light years)", kWhiteOnRed},
      {21, "Push any key to continue", kWhiteOnRed},
  };
  for (const auto& line : lines) {
    EXPECT_EQ(test.rowFrom(line.row, 4), line.text) << line.row;
    EXPECT_EQ(test.console.screen().at(line.row, 4).attribute, line.attribute) << line.row;
  }
  EXPECT_EQ(test.console.screen().at(1, 1).attribute, kCyanOnRed);
  // The arrival turn is printed with its blank after it, like every number.
  EXPECT_EQ(test.rowFrom(15, 4), "Ships will arrive after turn 7");
  // The text fills columns 4 to 33, so column 34 is the printed blank and column 35 is box
  // background again.
  EXPECT_EQ(test.cell(15, 34), (Cell{' ', kWhiteOnRed}));
  EXPECT_EQ(test.cell(15, 35).attribute, kCyanOnRed);
}

}  // namespace
}  // namespace starwrest
