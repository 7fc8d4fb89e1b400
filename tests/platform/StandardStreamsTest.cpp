#include "platform/StandardStreams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <initializer_list>

namespace starwrest {
namespace {

bool isNullDevice(int descriptor) {
  struct stat shown {};
  struct stat null {};
  return fstat(descriptor, &shown) == 0 && stat("/dev/null", &null) == 0 && shown.st_rdev == null.st_rdev &&
         S_ISCHR(shown.st_mode);
}

// In a child started with the three standard streams closed (as some
// launchers start a program), each one becomes /dev/null and a file opened
// afterwards gets a number of its own. The child's exit status tells which
// check failed.
TEST(StandardStreams, ClosedOnesAreFilledSoThatNoFileTakesTheirPlace) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) close(stream);
    openMissingStandardStreams();
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
      if (!isNullDevice(stream)) _exit(10 + stream);
    }
    if ((fcntl(STDIN_FILENO, F_GETFL) & O_ACCMODE) != O_RDONLY) _exit(20);
    if ((fcntl(STDERR_FILENO, F_GETFL) & O_ACCMODE) != O_WRONLY) _exit(21);
    const int file = open("/dev/null", O_RDONLY);
    _exit(file > STDERR_FILENO ? 0 : 30);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Streams that are open stay as they are.
TEST(StandardStreams, OpenOnesAreLeftAlone) {
  struct stat before {};
  ASSERT_EQ(fstat(STDERR_FILENO, &before), 0);
  openMissingStandardStreams();
  struct stat after {};
  ASSERT_EQ(fstat(STDERR_FILENO, &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino);
  EXPECT_EQ(before.st_dev, after.st_dev);
}

}  // namespace
}  // namespace starwrest
