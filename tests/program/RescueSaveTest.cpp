#include "program/RescueSave.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "support/ScratchDirectory.h"
#include "support/SmallGame.h"
#include "turn/SaveFile.h"

namespace starwrest {
namespace {

TEST(RescueSave, SaysWhereTheGameIsOrWhyItCouldNotBeSaved) {
  testing::ScratchDirectory scratch;
  const GameState game = testing::smallGame();
  const std::string where = (scratch.path() / "RESCUEKDX").string();

  EXPECT_EQ(writeRescueSave(game, "starwrest"),
            "starwrest: the game is saved in " + where + "; carry on there with: starwrest --load RESCUE");
  EXPECT_EQ(readWholeFile("RESCUEKDX"), savedGameText(game));

  // A directory in the file's place cannot be replaced; the message says why.
  std::filesystem::remove("RESCUEKDX");
  std::filesystem::create_directory("RESCUEKDX");
  EXPECT_EQ(writeRescueSave(game, "starwrest-window"),
            "starwrest-window: the game could not be saved in " + where + ": Is a directory");
  EXPECT_TRUE(std::filesystem::is_directory("RESCUEKDX"));
  EXPECT_EQ(scratch.entries(), std::set<std::string>{"RESCUEKDX"});
}

}  // namespace
}  // namespace starwrest
