#include "program/EndOfGame.h"

#include <gtest/gtest.h>

#include "support/ScreenText.h"
#include "support/SmallGalaxy.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using testing::rowText;

// Two players; random events cannot strike, so a resolution asks for a key
// only when a fleet arrives.
class EndOfGameTest : public ::testing::Test, protected testing::TestGame<> {
 protected:
  EndOfGameTest() : TestGame(3) {
    testing::setUpGalaxy(game.state, 2, 6);
    game.state.turn = 21;  // lastTurn 20 is over
    testing::holdBackRandomEvents(game.state);
  }
};

TEST_F(EndOfGameTest, AsksInARedBox) {
  EXPECT_THROW(endOfGame(game), KeysExhausted);
  EXPECT_EQ(rowText(console.screen(), 5, 1, 40), "║           The game is now over.      ║");
  EXPECT_EQ(rowText(console.screen(), 7, 1, 40), "║ Do you want to resolve all           ║");
  EXPECT_EQ(rowText(console.screen(), 8, 1, 40), "║ remaining conflicts? (Y/N)           ║");
  EXPECT_EQ(console.screen().at(5, 13).attribute, 0x4F);
  EXPECT_EQ(console.screen().at(24, 40).attribute, 0x4F);
}

TEST_F(EndOfGameTest, OtherKeysBeepThenNoLeavesFleetsInFlight) {
  game.state.fleetCount = 1;
  game.state.fleets[1] = Fleet{.destination = 1, .owner = 1, .ships = 5, .killPercent = 40, .distanceLeft = 3};
  fe.type("x\x1b");
  fe.pushKey(Key{'\0', 'K'});
  fe.type("n");
  endOfGame(game);
  EXPECT_EQ(fe.beeps, 3);
  EXPECT_FALSE(fe.keysLeft());
  EXPECT_EQ(game.state.fleetCount, 1);
  EXPECT_EQ(game.state.planets[1].ships, 10);
}

TEST_F(EndOfGameTest, YesWithNoFleetsGoesStraightOn) {
  fe.type("Y");
  endOfGame(game);
  EXPECT_FALSE(fe.keysLeft());
  EXPECT_EQ(game.state.planets[1].ships, 10);  // no resolution, so no production
}

TEST_F(EndOfGameTest, YesResolvesUntilNoFleetIsLeft) {
  game.state.fleetCount = 1;
  game.state.fleets[1] = Fleet{.destination = 1, .owner = 1, .ships = 5, .killPercent = 40, .distanceLeft = 5};
  fe.type("y ");  // the answer, then the key for the report of the arrival
  endOfGame(game);
  EXPECT_EQ(game.state.fleetCount, 0);
  // Three resolutions of production (10 each) and the five ships that came home.
  EXPECT_EQ(game.state.planets[1].ships, 10 + 3 * 10 + 5);
  EXPECT_EQ(game.state.turn, 21);
}

}  // namespace
}  // namespace starwrest
