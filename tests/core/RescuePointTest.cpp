#include "core/RescuePoint.h"

#include <gtest/gtest.h>

#include "program/MainSequence.h"
#include "program/TurnLoop.h"
#include "support/ReportingPlayers.h"
#include "support/ScreenText.h"
#include "support/SmallGame.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

// The small game's turn 3 goes on; the program is stopped where the scripted
// keys run out (the headless front end throws then, as a stop signal does).
struct StoppedGame : testing::TestGame<> {
  explicit StoppedGame(std::string_view keys) : TestGame(5) {
    game.state = testing::smallGame();
    fe.type(keys);
    EXPECT_THROW(resumeTurns(game, computers), KeysExhausted);
  }
};

TEST(RescuePoint, DuringTheEntryTheLiveStateWithItsOrdersIsSaved) {
  StoppedGame stopped("ab3\r");
  EXPECT_EQ(stopped.game.rescue.state(), &stopped.game.state);
  EXPECT_EQ(stopped.game.state.fleetCount, 3);
}

// Stopped in the resolution's first report: the state as the last player
// left it is saved, so that the whole resolution is played again.
TEST(RescuePoint, DuringTheResolutionTheStateAtTheEndOfTheEntryIsSaved) {
  StoppedGame stopped("ab3\r\r\r");
  GameState expected = testing::smallGame();
  ASSERT_NE(stopped.game.rescue.state(), nullptr);
  const GameState& saved = *stopped.game.rescue.state();
  EXPECT_NE(&saved, &stopped.game.state);
  EXPECT_EQ(saved.turn, 3);
  ASSERT_EQ(saved.fleetCount, 3);
  EXPECT_EQ(saved.planets[1].ships, expected.planets[1].ships - 3);
  EXPECT_EQ(saved.fleets[3].distanceLeft, expected.fleets[2].distanceLeft);
  EXPECT_NE(stopped.game.state.fleets, saved.fleets);
}

// Stops the program, as a signal would, when the final results begin with
// the last situation of the galaxy.
struct StopAtTheFinalResults : testing::ReportingPlayers {
  std::optional<Key> readKey(Nanoseconds timeout) override {
    if (testing::screenText(shown()).find("This is the situation at") != std::string::npos) throw QuitRequested{};
    return ReportingPlayers::readKey(timeout);
  }
};

// The small game's last turn is played; its players type `keys`.
struct LastTurn : testing::TestGame<StopAtTheFinalResults> {
  explicit LastTurn(std::string_view keys) : TestGame(5) {
    game.state = testing::smallGame();
    game.state.lastTurn = 3;
    fe.type(keys);
  }
};

TEST(RescuePoint, TheEndOfGameQuestionSavesTheLastTurnAndTheFinalResultsNothing) {
  LastTurn atTheQuestion("\r\r");
  EXPECT_THROW(runLoadedGame(atTheQuestion.game, atTheQuestion.computers), KeysExhausted);
  ASSERT_NE(atTheQuestion.game.rescue.state(), nullptr);
  EXPECT_EQ(atTheQuestion.game.rescue.state()->turn, 3);

  LastTurn atTheEnd("\r\rn");
  EXPECT_THROW(runLoadedGame(atTheEnd.game, atTheEnd.computers), QuitRequested);
  EXPECT_EQ(atTheEnd.game.rescue.state(), nullptr);
}

}  // namespace
}  // namespace starwrest
