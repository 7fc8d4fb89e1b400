#include "program/ResumedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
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
// the PC cannot type names no saved game. A name with its file's KDX, as a
// shell completes it, names the game; each refusal names the rule it broke.
TEST(ResumedGame, TheCommandLineNamesTheGameTheMenuSaved) {
  testing::ScratchDirectory directory;
  ASSERT_TRUE(replaceFile(saveFileName("M\x9aNCHEN1"), savedGameText(testing::smallGame())));
  ASSERT_TRUE(replaceFile("RESCUEKDX", savedGameText(testing::smallGame())));
  ASSERT_TRUE(replaceFile(saveFileName("90\xF8"), savedGameText(testing::smallGame())));
  for (const char* name : {"MÜNCHEN1", "RESCUEKDX", "RESCUE"}) {
    const SavedGameFile saved = readSavedGameFile(name);
    EXPECT_TRUE(saved.text) << name << ": " << saved.refusal;
    EXPECT_EQ(saved.name, std::string(name).starts_with("R") ? "RESCUE" : "M\x9aNCHEN1") << name;
  }
  const std::string here = directory.path().string();
  ASSERT_TRUE(replaceFile("SECRETKDX", "x"));
  std::filesystem::create_directory("DIRKDX");
  const struct {
    const char* name;
    std::string refusal;
  } refused[] = {
      {"MÜNCHEN12", "'MÜNCHEN12' names no saved game: a saved game's name has at most 8 characters"},
      {"€URO", "'€URO' names no saved game: '€' is a character the PC cannot type"},
      // Bytes that are no UTF-8 (Latin-1, an overlong "/", a C1 control) are
      // no name of the PC's, not even the one a lenient reading would give.
      {"caf\xE9", "$'caf\\xe9' names no saved game: $'\\xe9' is a character the PC cannot type"},
      {"\xE9" "ab", "$'\\xe9ab' names no saved game: $'\\xe9' is a character the PC cannot type"},
      {"90\xB0", "$'90\\xb0' names no saved game: $'\\xb0' is a character the PC cannot type"},
      {"A\xC0\xAF" "B", "$'A\\xc0\\xafB' names no saved game: $'\\xc0' is a character the PC cannot type"},
      {"A\xC2\x85", "$'A\\xc2\\x85' names no saved game: $'\\xc2\\x85' is a character the PC cannot type"},
      {"A*", "'A*' names no saved game: a saved game's name has no '*'"},
      {"A:B", "A:B names no saved game: a saved game's name has no ':'"},
      {"A.B", "A.B names no saved game: a saved game's name has no period (the file adds KDX itself)"},
      {"saves/WAR", "saves/WAR names no saved game: a saved game's name has no '/' (--saves names the directory)"},
      {"A\nB", "$'A\\nB' names no saved game: a saved game's name has no control characters"},
      {"MÜNCHEN2", "there is no saved game '" + here + "/MÜNCHEN2KDX'"},
      {"DIR", "cannot read " + here + "/DIRKDX: Is a directory"},
      {"SECRET", here + "/SECRETKDX is not a saved game that can be played"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const SavedGameFile file = readSavedGameFile(c.name);
    EXPECT_FALSE(file.text);
    EXPECT_EQ(file.refusal, c.refusal);
  }
}

TEST(ResumedGame, TheSavesDirectoryHoldsTheGame) {
  testing::ScratchDirectory directory;
  std::filesystem::create_directory("saves");
  ASSERT_TRUE(replaceFile("saves/WARKDX", savedGameText(testing::smallGame())));
  EXPECT_TRUE(readSavedGameFile("WAR", "saves").text);
  EXPECT_FALSE(readSavedGameFile("WAR").text);
}

}  // namespace
}  // namespace starwrest
