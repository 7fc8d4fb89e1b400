/*
 * Runs writeRescueSave against real directories and checks which place takes the game, which
 * RESCUE name it gets and the exact line the player reads. The tests work inside a scratch
 * directory, so bare file names land there. Where a fall-back matters, they first point its
 * environment variables into that directory, then spoil chosen places so that the rescue has to
 * move on. Locals are destroyed in reverse order, so the environment is put back before the
 * scratch directory goes.
 */
#include "program/RescueSave.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/Files.h"
#include "support/ScratchDirectory.h"
#include "support/SmallGame.h"
#include "turn/SaveFile.h"

namespace starwrest {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable while it lives.
class Variable {
 public:
  Variable(const char* name, const std::string& value) : name_(name) {
    // The old value is copied out before setenv runs, since the pointer from getenv may no longer
    // hold it afterwards.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~Variable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would put the old value back a second time, possibly while the original still needs the
  // new one.
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  // Empty when the variable was not set, which is different from set to "": the destructor unsets
  // in the first case and restores "" in the second.
  std::optional<std::string> old_;
};

// The fall-back places all in the scratch directory, so that no test writes
// into the real home or temporary directory.
struct Places {
  explicit Places(const fs::path& root)
      : data("XDG_DATA_HOME", (root / "data").string()),
        home("HOME", (root / "home").string()),
        temporary("TMPDIR", (root / "tmp").string()) {
    // The data directory is deliberately not made here: a rescue that ends up in data/starwrest
    // has had to create both levels itself.
    fs::create_directories(root / "home");
    fs::create_directories(root / "tmp");
  }
  Variable data;
  Variable home;
  Variable temporary;
};

// The two empty strings are the options to repeat and the saves option. When given, each starts
// with a space, because they are joined straight onto the command.
CarryOn plainCarryOn(const fs::path& directory) { return {"starwrest", directory.string(), "", ""}; }

// The temporary stream closes at the end of the statement, so the contents are on disk when the
// function returns.
void writePlain(const fs::path& name, const std::string& contents) { std::ofstream(name, std::ios::binary) << contents; }

TEST(RescueSave, TakesTheFirstFreeRescueNameAndSaysWhere) {
  testing::ScratchDirectory scratch;
  const Places places(scratch.path() / "elsewhere");
  const GameState game = testing::smallGame();
  const std::string text = savedGameText(game);
  const CarryOn carryOn = plainCarryOn(scratch.path());

  // The empty braces name no directory, so the rescue goes to the working directory, and the line
  // says "there" instead of adding --saves.
  const RescueOutcome first = writeRescueSave(game, {}, carryOn, "starwrest");
  EXPECT_TRUE(first.saved);
  EXPECT_EQ(first.message, "starwrest: the game is saved in " + (scratch.path() / "RESCUEKDX").string() +
                               "; carry on there with: starwrest --load RESCUE");
  EXPECT_EQ(readWholeFile("RESCUEKDX"), text);

  // Another game's rescue, and a link someone planted, are never written over.
  fs::create_symlink(scratch.path() / "victim", "RESCUE1KDX");
  // RESCUE is held by the first rescue and RESCUE1 by the link, so the next free name is RESCUE2.
  // Writing through the link would change this file.
  writePlain("victim", "the victim's own");
  const RescueOutcome second = writeRescueSave(game, {}, carryOn, "starwrest-window");
  EXPECT_EQ(second.message, "starwrest-window: the game is saved in " + (scratch.path() / "RESCUE2KDX").string() +
                                "; carry on there with: starwrest --load RESCUE2");
  EXPECT_EQ(readWholeFile("victim"), "the victim's own");
  EXPECT_EQ(readWholeFile("RESCUEKDX"), text);

  // A game loaded from RESCUE writes RESCUE again.
  GameState later = game;
  // Changes the saved text, so that the comparison below can tell the new rescue from the old one.
  later.turn = 5;
  // The second member lists names this game may write over; RESCUE is among them, so the existing
  // file is replaced.
  const RescueOutcome again = writeRescueSave(later, {{}, {"RESCUE", "WAR"}}, carryOn, "starwrest");
  // This would match RESCUE3 too; the file's contents and the directory listing below settle that
  // no new name was taken.
  EXPECT_NE(again.message.find("--load RESCUE"), std::string::npos) << again.message;
  EXPECT_EQ(readWholeFile("RESCUEKDX"), savedGameText(later));
  EXPECT_EQ(scratch.entries(), (std::set<std::string>{"RESCUEKDX", "RESCUE1KDX", "RESCUE2KDX", "victim", "elsewhere"}));
}

// The line repeats what carrying on needs; a directory's odd characters are
// quoted and escaped so that the line stays one line that can be copied.
TEST(RescueSave, TheCommandRepeatsTheOptionsAndQuotesTheDirectory) {
  testing::ScratchDirectory scratch;
  const fs::path saves = scratch.path() / "my saves\nhere";
  fs::create_directory(saves);
  const CarryOn carryOn{"build/starwrest", scratch.path().string(), " --computer 1 --level hard", " --saves x"};
  const RescueOutcome rescue = writeRescueSave(testing::smallGame(), {saves.string(), {}}, carryOn, "starwrest");
  // The backslash is doubled in the source: the line shows a backslash and an n within $'...',
  // where the directory has a real newline.
  EXPECT_EQ(rescue.message, "starwrest: the game is saved in $'" + scratch.path().string() +
                                "/my saves\\nhere/RESCUEKDX'; carry on with: build/starwrest --computer 1 --level "
                                "hard --saves x --load RESCUE");
  EXPECT_EQ(rescue.message.find('\n'), std::string::npos);
  EXPECT_TRUE(fs::exists(saves / "RESCUEKDX"));
}

// A working directory that is gone: the rescue goes to the next place that
// takes it, and the line names the place that refused by its absolute path.
TEST(RescueSave, FallsBackToThePlayersDirectoriesAndSaysWhy) {
  testing::ScratchDirectory scratch;
  const Places places(scratch.path());
  const fs::path gone = scratch.path() / "gone";
  fs::create_directory(gone);
  // Entered first and removed after, so the process stands in a directory without a path, where
  // creating a file fails.
  fs::current_path(gone);
  fs::remove(gone);
  const CarryOn carryOn{"build/starwrest", gone.string(), " --computer 2 --level easy", ""};

  const RescueOutcome rescue = writeRescueSave(testing::smallGame(), {}, carryOn, "starwrest");
  // Back to a directory that exists, before anything else depends on the working directory.
  fs::current_path(scratch.path());
  EXPECT_TRUE(rescue.saved);
  const fs::path saves = scratch.path() / "data/starwrest";
  // The program was given by a relative path with a slash, so the command joins it to the starting
  // directory; a bare "starwrest" stays as it is.
  EXPECT_EQ(rescue.message, "starwrest: the game could not be saved in " + gone.string() +
                                " (No such file or directory); it is saved in " + (saves / "RESCUEKDX").string() +
                                "; carry on with: " + (gone / "build/starwrest").string() +
                                " --computer 2 --level easy --saves " + saves.string() + " --load RESCUE");
  EXPECT_EQ(readWholeFile((saves / "RESCUEKDX").string()), savedGameText(testing::smallGame()));

  // Removed before the program started, it has no path the line could name.
  fs::create_directory(gone);
  fs::current_path(gone);
  fs::remove(gone);
  const RescueOutcome unnamed = writeRescueSave(testing::smallGame(), {}, {"starwrest", "", "", ""}, "starwrest");
  fs::current_path(scratch.path());
  // Only the refusal, up to the first semicolon, is compared.
  EXPECT_EQ(unnamed.message.substr(0, unnamed.message.find(';')),
            "starwrest: the game could not be saved in the working directory (No such file or directory)");
}

// A working directory renamed since the start holds the rescue under its new
// name, and the line names it so.
TEST(RescueSave, NamesTheWorkingDirectoryAsItIsNow) {
  testing::ScratchDirectory scratch;
  const Places places(scratch.path());
  const fs::path before = scratch.path() / "before";
  const fs::path after = scratch.path() / "after";
  fs::create_directory(before);
  fs::current_path(before);
  // The process stays in the renamed directory, while carryOn still holds the old path.
  fs::rename(before, after);
  const CarryOn carryOn{"build/starwrest", before.string(), "", ""};

  const RescueOutcome rescue = writeRescueSave(testing::smallGame(), {}, carryOn, "starwrest");
  fs::current_path(scratch.path());
  EXPECT_EQ(rescue.message, "starwrest: the game is saved in " + (after / "RESCUEKDX").string() +
                                "; carry on there with: build/starwrest --load RESCUE");
  EXPECT_TRUE(fs::exists(after / "RESCUEKDX"));
}

// A rescue that leaves the directory the options named names only the one it
// went to: the options' own --saves or --user-saves would clash with it.
TEST(RescueSave, ARescueElsewhereNamesOnlyItsOwnDirectory) {
  testing::ScratchDirectory scratch;
  const Places places(scratch.path());
  // A plain file standing where a directory is expected gives "Not a directory".
  writePlain(scratch.path() / "plain", "");
  const fs::path refusing = scratch.path() / "plain";
  const fs::path saves = scratch.path() / "data/starwrest";
  for (const std::string& option : {std::string(" --user-saves"), " --saves " + refusing.string()}) {
    const CarryOn carryOn{"starwrest", scratch.path().string(), " --computer 1 --level hard", option};
    const RescueOutcome rescue = writeRescueSave(testing::smallGame(), {refusing.string(), {}}, carryOn, "starwrest");
    EXPECT_EQ(rescue.message, "starwrest: the game could not be saved in " + refusing.string() +
                                  " (Not a directory); it is saved in " + (saves / "RESCUEKDX").string() +
                                  "; carry on with: starwrest --computer 1 --level hard --saves " + saves.string() +
                                  " --load RESCUE");
    // Frees the name for the second round, which would otherwise get RESCUE1 and a different line.
    fs::remove(saves / "RESCUEKDX");
  }
}

TEST(RescueSave, TheTemporaryDirectoryGetsAFileOnlyThePlayerReads) {
  testing::ScratchDirectory scratch;
  const Places places(scratch.path());
  writePlain(scratch.path() / "plain", "");
  // These override two of the values Places has set, leaving only the temporary directory usable;
  // being declared later, they are undone first.
  const Variable data("XDG_DATA_HOME", (scratch.path() / "plain").string());
  const Variable home("HOME", (scratch.path() / "plain").string());
  fs::create_directory("taken");
  for (const char* name : {"RESCUEKDX", "RESCUE1KDX", "RESCUE2KDX", "RESCUE3KDX", "RESCUE4KDX", "RESCUE5KDX",
                           "RESCUE6KDX", "RESCUE7KDX", "RESCUE8KDX", "RESCUE9KDX"}) {
    // Directories serve as well as files here: a name counts as taken whatever holds it.
    fs::create_directory(scratch.path() / "taken" / name);
  }
  const RescueOutcome rescue =
      writeRescueSave(testing::smallGame(), {(scratch.path() / "taken").string(), {}}, plainCarryOn(scratch.path()),
                      "starwrest");
  ASSERT_TRUE(rescue.saved) << rescue.message;
  EXPECT_NE(rescue.message.find("the game could not be saved in " + (scratch.path() / "taken").string() +
                                " (RESCUE to RESCUE9 are all taken there)"),
            std::string::npos)
      << rescue.message;
  struct stat info {};
  ASSERT_EQ(::stat((scratch.path() / "tmp/RESCUEKDX").c_str(), &info), 0);
  // The mask keeps the bits of group and others: mode 0600 gives 0, while 0644 would give 044 and
  // fail.
  EXPECT_EQ(info.st_mode & 0077, 0u);
}

TEST(RescueSave, WhenEveryPlaceRefusesTheLineSaysSoForEach) {
  testing::ScratchDirectory scratch;
  writePlain(scratch.path() / "plain", "");
  const fs::path nowhere = scratch.path() / "plain";
  // Places is not used, because it would create usable directories.
  const Variable data("XDG_DATA_HOME", nowhere.string());
  const Variable home("HOME", nowhere.string());
  const Variable temporary("TMPDIR", (nowhere / "tmp").string());
  const RescueOutcome rescue =
      writeRescueSave(testing::smallGame(), {(nowhere / "saves").string(), {}}, plainCarryOn(scratch.path()), "starwrest");
  EXPECT_FALSE(rescue.saved);
  const std::string refusal = " (Not a directory)";
  // The refusals come in the order the places are tried: the named directory, starwrest under the
  // data directory, the home directory itself, the temporary directory. No command follows, as
  // there is nothing to load.
  EXPECT_EQ(rescue.message, "starwrest: the game could not be saved in " + (nowhere / "saves").string() + refusal +
                                "; the game could not be saved in " + (nowhere / "starwrest").string() + refusal +
                                "; the game could not be saved in " + nowhere.string() + refusal +
                                "; the game could not be saved in " + (nowhere / "tmp").string() + refusal);
}

}  // namespace
}  // namespace starwrest
