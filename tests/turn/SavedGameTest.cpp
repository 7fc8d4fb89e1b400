/*
 * Drives the save and load dialogues with queued keystrokes, then checks the outcome, the beeps,
 * the screen, the game state and the files left on disk. Keys must be queued before the dialogue
 * is called, since it runs to its end on them. File tests create a scratch directory first,
 * because saves go by relative names into the current directory. Loads are checked against a state
 * that differs from the file, so a refused load that still changed something would show.
 */
#include "turn/SavedGame.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/Files.h"
#include "support/ScratchDirectory.h"
#include "support/ScreenText.h"
#include "support/SmallGame.h"
#include "support/TestGame.h"
#include "turn/SaveFile.h"

namespace starwrest {
namespace {

using testing::ScratchDirectory;
using testing::smallGame;

struct FileGame : testing::TestGame<> {
  FileGame() : TestGame(7) {}
  std::string textAt(int row, int column, std::size_t length) const {
    return testing::cellText(console.screen(), row, column, length);
  }
  // Loading the typed name is refused with one more error beep, and the game
  // stays as it was.
  void expectLoadRefused(const std::string& name) {
    const GameState before = game.state;
    // Counting from the present value lets this follow an earlier refusal: after a refused save
    // the count is already 1, so the load must bring it to 2.
    const int beepsBefore = fe.beeps;
    fe.type(name + "\r");
    EXPECT_EQ(loadGame(game), FileOutcome::Refused) << name;
    EXPECT_EQ(fe.beeps, beepsBefore + 1) << name;
    EXPECT_TRUE(game.state == before) << name;
  }
};

TEST(SavedGame, TheDialogueAsksForTheName) {
  ScratchDirectory scratch;
  FileGame test;
  test.game.state = smallGame();
  test.fe.type("GAME1\r");
  EXPECT_EQ(saveGame(test.game), FileOutcome::Finished);
  EXPECT_EQ(test.textAt(6, 4, 17), "SAVE GAME UTILITY");
  EXPECT_EQ(test.textAt(11, 4, 24), "Enter a period to abort.");
  EXPECT_EQ(test.textAt(14, 4, 13), "---> ? GAME1 ");
  EXPECT_EQ(test.console.screen().at(14, 4).attribute, 0x4F);  // white on red
  EXPECT_EQ(test.fe.beeps, 0);
  EXPECT_EQ(readWholeFile("GAME1KDX"), savedGameText(smallGame()));
  // The exact set also shows that no temporary or second file stays behind.
  EXPECT_EQ(scratch.entries(), std::set<std::string>{"GAME1KDX"});
}

TEST(SavedGame, SavingOverAFileReplacesIt) {
  ScratchDirectory scratch;
  // The temporary stream closes at the end of the statement, so the old file is complete before
  // the save. Overwriting without truncating would leave a tail of x characters and fail the
  // comparison.
  std::ofstream("GAME1KDX") << "an older, longer file than the new one will be, by far......" << std::string(9000, 'x');
  FileGame test;
  test.game.state = smallGame();
  test.fe.type("GAME1\r");
  EXPECT_EQ(saveGame(test.game), FileOutcome::Finished);
  EXPECT_EQ(readWholeFile("GAME1KDX"), savedGameText(smallGame()));
}

TEST(SavedGame, ALoadReplacesTheGameInPlace) {
  ScratchDirectory scratch;
  FileGame saver;
  saver.game.state = smallGame();
  saver.fe.type("GAME1\r");
  // Stops here on failure, since the load below needs this file.
  ASSERT_EQ(saveGame(saver.game), FileOutcome::Finished);

  FileGame loader;
  // These two values must survive: a load overwrites parts of the running game and leaves the full
  // name and the current player alone.
  loader.game.state.players[1].fullName = "Zed";
  loader.game.state.currentPlayer = 4;
  loader.fe.type("GAME1\r");
  EXPECT_EQ(loadGame(loader.game), FileOutcome::Finished);
  EXPECT_EQ(loader.textAt(6, 4, 17), "LOAD GAME UTILITY");
  EXPECT_EQ(loader.game.state.turn, 3);
  EXPECT_EQ(loader.game.state.colourMode, 0);
  EXPECT_EQ(loader.game.state.planets, smallGame().planets);
  EXPECT_EQ(loader.game.state.players[1].shortName, "Ann  ");
  EXPECT_EQ(loader.game.state.players[1].fullName, "Zed");
  EXPECT_EQ(loader.game.state.currentPlayer, 4);
  EXPECT_EQ(loader.fe.beeps, 0);
}

TEST(SavedGame, BadNamesAreRefusedWithABeep) {
  const char* names[] = {"", ".", "GAME.1", "ABCDEFGHI", "../UP", "a/b", "/"};
  for (const char* name : names) {
    // A fresh directory and game for each name keep the beep count at 1 and the directory empty
    // until the file is planted below.
    ScratchDirectory scratch;
    FileGame test;
    test.game.state = smallGame();
    test.fe.type(std::string(name) + "\r");
    EXPECT_EQ(saveGame(test.game), FileOutcome::Refused) << name;
    EXPECT_EQ(test.fe.beeps, 1) << name;
    EXPECT_TRUE(scratch.entries().empty()) << name;
    EXPECT_FALSE(test.fe.keysLeft()) << name;

    // Even where a file of that name exists, nothing is read from it.
    if (std::string_view(name).find('/') == std::string_view::npos) {
      GameState other = smallGame();
      // Turn 11 differs from the running game's 3, so a load that did read this file would fail
      // the state comparison.
      other.turn = 11;
      std::ofstream(saveFileName(name)) << savedGameText(other);
    }
    test.expectLoadRefused(name);
  }
}

TEST(SavedGame, NamesOfTheCurrentDirectory) {
  // Accepted names have one to eight characters. Blanks, control characters, dots, slashes and the
  // other punctuation refused here are out, while bytes above 0x7F pass.
  const struct {
    const char* name;
    bool acceptable;
  } cases[] = {
      {"GAME1", true},   {"a", true},       {"my-game_", true}, {"12345678", true}, {"#1!", true},
      {"\x82t\x82", true}, {"(a)~{b}", true},  {"", false},        {"123456789", false}, {"a.b", false},
      {"a/b", false},    {"a\\b", false},    {"..", false},      {"A B", false},     {"a:b", false},
      {"a*", false},     {"a?", false},     {"a\"b", false},    {"a<b>", false},    {"a|b", false},
      {"a\tb", false},   {"a\x01", false},   {"a\x7f", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isAcceptableFileName(c.name), c.acceptable) << c.name;
  EXPECT_EQ(saveFileName("GAME1"), "GAME1KDX");
}

TEST(SavedGame, NamesBeyondLettersAndDigitsSaveAndLoad) {
  ScratchDirectory scratch;
  // The typed byte 0x82 is é in the PC character set; on disk the name is in UTF-8, as the last
  // check shows.
  for (const char* name : {"#1!", "\x82t\x82"}) {
    FileGame saver;
    saver.game.state = smallGame();
    saver.game.state.turn = 5;
    saver.fe.type(std::string(name) + "\r");
    EXPECT_EQ(saveGame(saver.game), FileOutcome::Finished) << name;

    FileGame loader;
    loader.game.state = smallGame();
    loader.fe.type(std::string(name) + "\r");
    EXPECT_EQ(loadGame(loader.game), FileOutcome::Finished) << name;
    EXPECT_EQ(loader.game.state.turn, 5) << name;
    EXPECT_EQ(loader.fe.beeps, 0) << name;
  }
  EXPECT_EQ(scratch.entries(), (std::set<std::string>{"#1!KDX", "\u00e9t\u00e9KDX"}));
}

TEST(SavedGame, UnreadableFilesAreRefusedAndTheGameStays) {
  ScratchDirectory scratch;
  // The cut file starts like a good one, so a load that stored fields before meeting the early end
  // would be caught by the turn of 8 set below.
  std::ofstream("SHORTKDX") << savedGameText(smallGame()).substr(0, 500);
  std::ofstream("EMPTYKDX");
  std::filesystem::create_directory("DIRKDX");
  for (const char* name : {"MISSING", "SHORT", "EMPTY", "DIR"}) {
    FileGame test;
    test.game.state = smallGame();
    test.game.state.turn = 8;
    test.expectLoadRefused(name);
  }
}

TEST(SavedGame, ASaveThatCannotBeWrittenIsRefused) {
  ScratchDirectory scratch;
  std::filesystem::create_directory("sub");
  std::filesystem::current_path("sub");
  std::filesystem::remove(scratch.path() / "sub");  // the current directory is gone: nothing can be created in it
  FileGame test;
  test.game.state = smallGame();
  test.fe.type("GAME1\r");
  // GAME1 passes the name check, so this refusal comes from the failed write, and it beeps once
  // just as a bad name does.
  EXPECT_EQ(saveGame(test.game), FileOutcome::Refused);
  EXPECT_EQ(test.fe.beeps, 1);
}

}  // namespace
}  // namespace starwrest
