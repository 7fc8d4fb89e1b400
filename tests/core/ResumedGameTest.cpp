/*
 * Writes a saved game to a scratch directory, reads it by its short name and lets it take over a
 * new game, whose measured speed must survive.
 */
#include "core/ResumedGame.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/ScratchDirectory.h"
#include "support/SmallGame.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

TEST(ResumedGame, TheSavedGameReplacesTheNewOneAndKeepsTheMeasuredSpeed) {
  const std::string text = testing::testDataFile("turn/SMALLKDX");
  ASSERT_FALSE(text.empty());
  testing::ScratchDirectory directory;
  {
    // The inner scope closes the file, so that its text is written out before it is read back.
    std::ofstream file("SMALLKDX", std::ios::binary);
    file << text;
  }
  const SavedGameFile file = readSavedGameFile("SMALL");
  ASSERT_TRUE(file.text) << file.refusal;

  testing::TestGame<> test(1);
  // Set apart from the saved game's values, these belong to the running machine and must come
  // through the takeover.
  test.game.state.delayUnit = 20;
  test.game.state.tickerDelay = 60;
  takeOverSavedGame(test.game, *file.text);

  GameState expected = testing::smallGame();
  expected.delayUnit = 20;
  expected.tickerDelay = 60;
  // The file holds the padded short names only: "Ann  " and a name left empty.
  expected.players[1].fullName = "Ann";
  // The third seat's name was left empty, so both of its names come back empty.
  expected.players[2].shortName = "";
  expected.players[2].fullName = "";
  EXPECT_EQ(test.game.state, expected);
}

}  // namespace
}  // namespace starwrest
