#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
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
  const bool replaced = replaceFile("GAMEKDX", std::string(1000, 'n')).written;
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

  EXPECT_TRUE(holdsForAnOrdinaryUser([] { return replaceFile("GAMEKDX", "new contents").written; }));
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

// A socket, as a device stands for the things that are no file to replace.
void bindSocket(const char* name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, name, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

// Only a plain file is replaced: a named pipe, a socket, a device or a directory in
// the saved game's place, or where its link leads, stays as it is.
TEST(Files, WhatIsNoPlainFileIsNotReplaced) {
  const struct {
    const char* what;
    std::function<void()> make;  // makes "thing" in the scratch directory
    const char* name;            // the save's name: "thing" itself or a link to it
    int cause;
  } cases[] = {
      {"a named pipe", [] { ::mkfifo("thing", 0644); }, "thing", EINVAL},
      {"a link to a named pipe", [] { ::mkfifo("thing", 0644); }, "GAMEKDX", EINVAL},
      {"a link to a socket", [] { bindSocket("thing"); }, "GAMEKDX", EINVAL},
      {"a link to a directory", [] { std::filesystem::create_directory("thing"); }, "GAMEKDX", EISDIR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    c.make();
    if (std::string(c.name) != "thing") std::filesystem::create_symlink("thing", c.name);
    const auto before = std::filesystem::symlink_status("thing").type();
    errno = 0;
    const WriteResult result = replaceFile(c.name, "new");
    EXPECT_FALSE(result);
    EXPECT_EQ(errno, c.cause);
    EXPECT_EQ(std::filesystem::symlink_status("thing").type(), before);
    const std::set<std::string> left = c.name == std::string("thing") ? std::set<std::string>{"thing"}
                                                                     : std::set<std::string>{"thing", "GAMEKDX"};
    EXPECT_EQ(scratch.entries(), left);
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
// save of the same name removes it once its writer is gone, and nothing that
// only looks alike, nor the temporary of a save still under way.
TEST(Files, StaleTemporariesOfTheSameNameAreRemoved) {
  ScratchDirectory scratch;
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  const std::string live = std::to_string(::getppid());
  const std::set<std::string> kept = {".GAMEKDX." + live + ".a1B2c3", ".OTHERKDX." + dead + ".a1B2c3",
                                      ".GAMEKDX." + dead + ".long123", ".GAMEKDX." + dead + ".a-b_c3",
                                      "GAMEKDX." + dead + ".a1B2c3", ".GAMEKDX.a1B2c3"};
  for (const std::string& name : kept) writePlain(name, "left over");
  writePlain(".GAMEKDX." + dead + ".a1B2c3", "left over");
  writePlain(".GAMEKDX." + dead + ".ZZZZZZ", "left over");
  ASSERT_TRUE(replaceFile("GAMEKDX", "new"));
  std::set<std::string> expected = kept;
  expected.insert("GAMEKDX");
  EXPECT_EQ(scratch.entries(), expected);
}

// A name that must stay free is taken only while no file or link has it.
TEST(Files, KeepingExistingFilesTakesOnlyAFreeName) {
  ScratchDirectory scratch;
  ASSERT_TRUE(replaceFile("GAMEKDX", "first", {.keepExisting = true}));
  errno = 0;
  const WriteResult second = replaceFile("GAMEKDX", "second", {.keepExisting = true});
  EXPECT_FALSE(second);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(second.reason, std::strerror(EEXIST));
  std::filesystem::create_symlink("nowhere", "LINKKDX");
  EXPECT_FALSE(replaceFile("LINKKDX", "third", {.keepExisting = true}));
  EXPECT_EQ(readWholeFile("GAMEKDX"), "first");
  EXPECT_EQ(scratch.entries(), (std::set<std::string>{"GAMEKDX", "LINKKDX"}));

  ASSERT_TRUE(replaceFile("OWNKDX", "mine", {.keepExisting = true, .ownerOnly = true}));
  struct stat info {};
  ASSERT_EQ(::stat("OWNKDX", &info), 0);
  EXPECT_EQ(info.st_mode & 0077, 0u);
}

// In a sticky directory that anyone may write to, a link is followed only when
// it is the writer's own or the directory owner's, as the system follows links
// there: another user's link to the victim's file leaves that file alone.
TEST(Files, APlantedLinkInAStickyDirectoryIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
  constexpr uid_t kNobody = 65534;
  const struct {
    const char* what;
    mode_t directoryMode;
    uid_t linkOwner;
    bool followed;
  } cases[] = {{"another user's link in a sticky open directory", 01777, kNobody, false},
               {"the player's own link there", 01777, 0, true},
               {"another user's link where only some may write", 01775, kNobody, true},
               {"another user's link in an open directory without the sticky bit", 0777, kNobody, true}};
  for (const auto& c : cases) {
    ScratchDirectory scratch;
    std::filesystem::create_directory("shared");
    std::filesystem::create_directory("home");
    writePlain("home/.profile", "the victim's own");
    setDirectoryMode("shared", c.directoryMode);
    const std::string link = "shared/RESCUEKDX";
    std::filesystem::create_symlink(scratch.path() / "home/.profile", link);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
    errno = 0;
    const WriteResult result = replaceFile(link, "the game");
    EXPECT_EQ(result.written, c.followed) << c.what;
    EXPECT_EQ(readWholeFile("home/.profile"), c.followed ? "the game" : "the victim's own") << c.what;
    if (!c.followed) {
      EXPECT_EQ(errno, EACCES) << c.what;
      EXPECT_EQ(result.reason, "it is a link that someone else put in a directory anyone may write to") << c.what;
    }
  }
}

// Nothing the game reads comes near a megabyte: a larger file (a disk image
// given a saved game's name) is refused at once instead of filling the memory.
TEST(Files, AFileFarTooLargeIsNotRead) {
  ScratchDirectory scratch;
  writePlain("BIGKDX", "");
  std::filesystem::resize_file("BIGKDX", 2 * kLongestFileRead);
  const ReadResult big = readFile("BIGKDX");
  EXPECT_FALSE(big.contents);
  EXPECT_EQ(big.reason, std::strerror(EFBIG));
  std::filesystem::resize_file("BIGKDX", kLongestFileRead);
  const ReadResult largest = readFile("BIGKDX");
  ASSERT_TRUE(largest.contents);
  EXPECT_EQ(largest.contents->size(), kLongestFileRead);
}

TEST(Files, AFileThatCannotBeReadSaysWhy) {
  ScratchDirectory scratch;
  std::filesystem::create_directory("DIRKDX");
  ASSERT_EQ(::mkfifo("PIPEKDX", 0600), 0);
  EXPECT_EQ(readFile("NONEKDX").reason, std::strerror(ENOENT));
  EXPECT_EQ(readFile("DIRKDX").reason, std::strerror(EISDIR));
  EXPECT_EQ(readFile("PIPEKDX").reason, "not a plain file");
  writePlain("SECRETKDX", "hidden");
  ASSERT_EQ(::chmod("SECRETKDX", 0), 0);
  EXPECT_TRUE(holdsForAnOrdinaryUser([] { return readFile("SECRETKDX").reason == std::strerror(EACCES); }));
}

}  // namespace
}  // namespace starwrest
