#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/Keys.h"
#include "platform/window/InstalledFont.h"
#include "platform/window/WindowFrontend.h"

// SDL's X11 video opens D-Bus, whose library keeps what it allocated until the
// process ends; the leak checker of the sanitizer build is not to count that.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace starwrest {
namespace {

using namespace std::chrono_literals;

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string directories = path != nullptr ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= directories.size();) {
    const std::size_t end = std::min(directories.find(':', start), directories.size());
    if (access((directories.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Starts a program with its output on /dev/null and returns its process id.
pid_t start(const std::vector<std::string>& arguments) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    if (std::freopen("/dev/null", "w", stdout) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr) {
      _exit(127);
    }
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

int exitStatusOf(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int run(const std::vector<std::string>& arguments) { return exitStatusOf(start(arguments)); }

// An X server of its own (Xvfb), which keeps its keyboard layout between
// clients; its display becomes DISPLAY.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int number[2];
    if (pipe(number) != 0) return;
    // Xvfb picks a free display and writes its number into the pipe.
    pid_ = start({"Xvfb", "-displayfd", std::to_string(number[1]), "-nolisten", "tcp", "-noreset"});
    close(number[1]);
    pollfd ready{number[0], POLLIN, 0};
    char text[16] = {};
    if (poll(&ready, 1, 10000) > 0 && read(number[0], text, sizeof text - 1) > 0) {
      const std::string line(text);
      display_ = ":" + line.substr(0, line.find('\n'));
      setenv("DISPLAY", display_.c_str(), 1);
    }
    close(number[0]);
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool started() const { return !display_.empty(); }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// A German layout on a real X server, keys typed with XTEST: AltGr types the
// layout's characters (@ with Q, { with 7), Alt gives the PC's Alt codes, and
// AltGr's arrow (Z) is no ESC.
TEST(X11Keyboard, AltGrTypesItsCharactersAndAltGivesItsCodes) {
  const char* ci = std::getenv("CI");
  const bool required = ci != nullptr && std::string(ci) == "true";
  for (const char* tool : {"Xvfb", "setxkbmap", "xdotool"}) {
    if (!onPath(tool)) {
      if (required) FAIL() << tool << " is missing (install xvfb, x11-xkb-utils and xdotool)";
      GTEST_SKIP() << tool << " is missing (install xvfb, x11-xkb-utils and xdotool to run this)";
    }
  }
  REQUIRE_PC_FONT(font);
  VirtualDisplay display;
  ASSERT_TRUE(display.started()) << "Xvfb did not start";
  ASSERT_EQ(run({"setxkbmap", "de"}), 0);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  WindowFrontend frontend(*font, PixelShape::pc);
  frontend.present(TextScreen{});
  const pid_t typist = start({"xdotool", "search", "--sync", "--name", "^STARWREST$", "windowfocus", "--sync",
                              "key", "x", "keydown", "ISO_Level3_Shift", "key", "q", "7", "z", "keyup",
                              "ISO_Level3_Shift", "key", "shift+period", "x", "keydown", "Alt_L", "key", "7",
                              "keyup", "Alt_L", "key", "Return"});
  std::vector<Key> read;
  while (read.empty() || read.back() != "\r") {
    const auto key = frontend.readKey(10s);
    if (!key) break;
    read.push_back(*key);
  }
  EXPECT_EQ(exitStatusOf(typist), 0);
  EXPECT_EQ(read, (std::vector<Key>{"x", "@", "{", ":", "x", keys::extended(0x7E), "\r"}));
}

}  // namespace
}  // namespace starwrest
