#include "program/ResumedGame.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/Files.h"
#include "support/ScratchDirectory.h"
#include "support/SmallGame.h"
#include "support/TestGame.h"
#include "turn/SaveFile.h"
#include "turn/SavedGame.h"

namespace starwrest {
namespace {

TEST(ResumedGame, TheSavedGameReplacesTheNewOneAndKeepsTheMeasuredSpeed) {
  const std::string text = testing::testDataFile("turn/SMALLKDX");
  ASSERT_FALSE(text.empty());
  testing::ScratchDirectory directory;
  {
    std::ofstream file("SMALLKDX", std::ios::binary);
    file << text;
  }
  const SavedGameFile file = readSavedGameFile("SMALL");
  ASSERT_TRUE(file.text) << file.refusal;

  testing::TestGame<> test(1);
  test.game.state.delayUnit = 20;
  test.game.state.tickerDelay = 60;
  takeOverSavedGame(test.game, *file.text);

  GameState expected = testing::smallGame();
  expected.delayUnit = 20;
  expected.tickerDelay = 60;
  // The file holds the padded short names only: "Ann  " and a name left empty.
  expected.players[1].fullName = "Ann";
  expected.players[2].shortName = "";
  expected.players[2].fullName = "";
  EXPECT_EQ(test.game.state, expected);
}

// The name on the command line is UTF-8 and counts the PC's characters, so
// a game the menu saved under eight letters beyond ASCII loads; a character
// the PC cannot type names no saved game.
TEST(ResumedGame, TheCommandLineNamesTheGameTheMenuSaved) {
  testing::ScratchDirectory directory;
  ASSERT_TRUE(replaceFile(saveFileName("M\x9aNCHEN1"), savedGameText(testing::smallGame())));
  const SavedGameFile saved = readSavedGameFile("MÜNCHEN1");
  EXPECT_TRUE(saved.text) << saved.refusal;
  const struct {
    const char* name;
    const char* refusal;
  } refused[] = {
      {"MÜNCHEN12", "\"MÜNCHEN12\" is no saved game's name: 1 to 8 characters, no period, blank or /"},
      {"€URO", "\"€URO\" is no saved game's name: 1 to 8 characters, no period, blank or /"},
      {"MÜNCHEN2", "there is no saved game MÜNCHEN2KDX here"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const SavedGameFile file = readSavedGameFile(c.name);
    EXPECT_FALSE(file.text);
    EXPECT_EQ(file.refusal, c.refusal);
  }
}

}  // namespace
}  // namespace starwrest
