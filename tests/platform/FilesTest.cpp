#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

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

bool replaceIsRefusedAndOldFileStays() {
  return !replaceFile("GAMEKDX", "new contents") && readWholeFile("GAMEKDX") == "old contents";
}

// Root may write into any directory, so as root the attempt is made by a child
// process that has given up root for the unprivileged "nobody" user.
bool replaceIsRefusedForAnOrdinaryUser() {
  if (::geteuid() != 0) return replaceIsRefusedAndOldFileStays();
  constexpr uid_t kNobody = 65534;
  const pid_t child = ::fork();
  if (child == 0) {
    const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
    ::_exit(dropped && replaceIsRefusedAndOldFileStays() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Files, AnUnwritableDirectoryKeepsTheOldFile) {
  ScratchDirectory scratch;
  writePlain("GAMEKDX", "old contents");
  using std::filesystem::perms;
  std::filesystem::permissions(scratch.path(), perms::owner_read | perms::owner_exec | perms::group_read |
                                                   perms::group_exec | perms::others_read | perms::others_exec);

  EXPECT_TRUE(replaceIsRefusedForAnOrdinaryUser());
  EXPECT_EQ(readWholeFile("GAMEKDX"), "old contents");
  EXPECT_EQ(scratch.entries(), std::set<std::string>{"GAMEKDX"});
}

}  // namespace
}  // namespace starwrest
