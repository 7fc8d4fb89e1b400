#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "support/ScratchDirectory.h"

namespace starwrest {
namespace {

using testing::ScratchDirectory;

void writePlain(const std::string& name, const std::string& contents) {
  std::ofstream(name, std::ios::binary) << contents;
}

TEST(Files, ReplaceWritesNewAndExistingFilesWholly) {
  ScratchDirectory scratch;
  ASSERT_TRUE(replaceFile("GAMEKDX", "first\r\n"));
  EXPECT_EQ(readWholeFile("GAMEKDX"), "first\r\n");
  ASSERT_TRUE(replaceFile("GAMEKDX", "x"));
  EXPECT_EQ(readWholeFile("GAMEKDX"), "x");
  EXPECT_EQ(scratch.entries(), std::set<std::string>{"GAMEKDX"});

  struct stat info {};
  ASSERT_EQ(::stat("GAMEKDX", &info), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);  // as a plain new file, not the private temporary's 0600
}

TEST(Files, ReadingAnswersNothingForMissingFilesAndDirectories) {
  ScratchDirectory scratch;
  EXPECT_FALSE(readWholeFile("NONEKDX"));
  std::filesystem::create_directory("DIRKDX");
  EXPECT_FALSE(readWholeFile("DIRKDX"));
  writePlain("EMPTYKDX", "");
  EXPECT_EQ(readWholeFile("EMPTYKDX"), "");
}

// A disk that fills up while the file is written: the old file stays, no
// temporary file is left.
TEST(Files, AFailedWriteKeepsTheOldFile) {
  ScratchDirectory scratch;
  writePlain("GAMEKDX", "old contents");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool replaced = replaceFile("GAMEKDX", std::string(1000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(replaced);
  EXPECT_EQ(readWholeFile("GAMEKDX"), "old contents");
  EXPECT_EQ(scratch.entries(), std::set<std::string>{"GAMEKDX"});
}

// Root may read and write any directory, so as root the check runs in a child
// process that has given up root for the unprivileged "nobody" user.
bool holdsForAnOrdinaryUser(const std::function<bool()>& check) {
  if (::geteuid() != 0) return check();
  constexpr uid_t kNobody = 65534;
  const pid_t child = ::fork();
  if (child == 0) {
    const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
    ::_exit(dropped && check() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void setDirectoryMode(const std::filesystem::path& path, mode_t mode) {
  ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

TEST(Files, AnUnwritableDirectoryKeepsTheOldFile) {
  ScratchDirectory scratch;
  writePlain("GAMEKDX", "old contents");
  setDirectoryMode(scratch.path(), 0555);

  EXPECT_TRUE(holdsForAnOrdinaryUser(
      [] { return !replaceFile("GAMEKDX", "new contents") && readWholeFile("GAMEKDX") == "old contents"; }));
  EXPECT_EQ(readWholeFile("GAMEKDX"), "old contents");
  EXPECT_EQ(scratch.entries(), std::set<std::string>{"GAMEKDX"});
}

// A directory that may be written but not listed or opened: the file is
// replaced, and the save says so.
TEST(Files, AWriteOnlyDirectoryTakesTheSave) {
  ScratchDirectory scratch;
  writePlain("GAMEKDX", "old contents");
  setDirectoryMode(scratch.path(), 0333);

  EXPECT_TRUE(holdsForAnOrdinaryUser([] { return replaceFile("GAMEKDX", "new contents"); }));
  setDirectoryMode(scratch.path(), 0755);
  EXPECT_EQ(readWholeFile("GAMEKDX"), "new contents");
  EXPECT_EQ(scratch.entries(), std::set<std::string>{"GAMEKDX"});
}

TEST(Files, TheReplacedFileKeepsItsPermissions) {
  for (const mode_t mode : {0600, 0640, 0444, 0755}) {
    ScratchDirectory scratch;
    writePlain("GAMEKDX", "old");
    ASSERT_EQ(::chmod("GAMEKDX", mode), 0);
    ASSERT_TRUE(replaceFile("GAMEKDX", "new"));
    struct stat info {};
    ASSERT_EQ(::stat("GAMEKDX", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, mode) << std::oct << mode;
    EXPECT_EQ(readWholeFile("GAMEKDX"), "new");
  }
}

// A saved game that is a symbolic link stays one, and the file it leads to
// gets the new contents (created if it does not exist yet).
TEST(Files, SymbolicLinksAreWrittenThrough) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // link name, where it points
    std::string target;
  } cases[] = {
      {"relative", {{"GAMEKDX", "saves/REAL"}}, "saves/REAL"},
      {"relative from the link's directory", {{"GAMEKDX", "saves/LINK"}, {"saves/LINK", "REAL"}}, "saves/REAL"},
      {"absolute", {{"GAMEKDX", "@/saves/REAL"}}, "saves/REAL"},
      {"to no file yet", {{"GAMEKDX", "saves/NEW"}}, "saves/NEW"},
  };
  for (const auto& c : cases) {
    ScratchDirectory scratch;
    std::filesystem::create_directory("saves");
    writePlain("saves/REAL", "old");
    for (const auto& [link, to] : c.links) {
      const std::string where = to.starts_with('@') ? scratch.path().string() + to.substr(1) : to;
      std::filesystem::create_symlink(where, link);
    }
    ASSERT_TRUE(replaceFile("GAMEKDX", "new")) << c.what;
    EXPECT_TRUE(std::filesystem::is_symlink("GAMEKDX")) << c.what;
    EXPECT_EQ(readWholeFile(c.target), "new") << c.what;
    EXPECT_EQ(scratch.entries(), (std::set<std::string>{"GAMEKDX", "saves"})) << c.what;
    for (const auto& entry : std::filesystem::directory_iterator("saves")) {
      EXPECT_FALSE(entry.path().filename().string().starts_with('.')) << c.what;  // no temporary left
    }
  }
}

TEST(Files, ALoopOfLinksIsRefused) {
  ScratchDirectory scratch;
  std::filesystem::create_symlink("BKDX", "AKDX");
  std::filesystem::create_symlink("AKDX", "BKDX");
  errno = 0;
  EXPECT_FALSE(replaceFile("AKDX", "new"));
  EXPECT_EQ(errno, ELOOP);
  EXPECT_TRUE(std::filesystem::is_symlink("AKDX"));
  EXPECT_EQ(scratch.entries(), (std::set<std::string>{"AKDX", "BKDX"}));
}

// A save killed before it could clean up leaves its temporary file; the next
// save of the same name removes it, and nothing that only looks alike.
TEST(Files, StaleTemporariesOfTheSameNameAreRemoved) {
  ScratchDirectory scratch;
  for (const char* name : {".GAMEKDX.a1B2c3", ".GAMEKDX.ZZZZZZ", ".OTHERKDX.a1B2c3", ".GAMEKDX.long123",
                           ".GAMEKDX.a-b_c3", "GAMEKDX.a1B2c3"}) {
    writePlain(name, "left over");
  }
  ASSERT_TRUE(replaceFile("GAMEKDX", "new"));
  EXPECT_EQ(scratch.entries(), (std::set<std::string>{"GAMEKDX", ".OTHERKDX.a1B2c3", ".GAMEKDX.long123",
                                                      ".GAMEKDX.a-b_c3", "GAMEKDX.a1B2c3"}));
}

}  // namespace
}  // namespace starwrest
