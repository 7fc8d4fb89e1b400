#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/GameState.h"
#include "platform/Files.h"
#include "support/ScratchDirectory.h"
#include "turn/SaveFile.h"

namespace starwrest {
namespace {

using namespace std::chrono_literals;

// The terminal executable on a pseudo-terminal of 80 x 25, in the current
// directory, with everything it writes collected.
class TerminalGame {
 public:
  // `inChild` runs in the new process just before the program starts (limits,
  // descriptors, environment).
  explicit TerminalGame(const std::vector<std::string>& arguments, const std::function<void()>& inChild = {}) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
    if (pid_ == 0) {
      std::vector<char*> argv{const_cast<char*>(STARWREST_TERMINAL_EXECUTABLE)};
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      setenv("TERM", "xterm", 1);
      if (inChild) inChild();
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~TerminalGame() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  TerminalGame(const TerminalGame&) = delete;
  TerminalGame& operator=(const TerminalGame&) = delete;

  void type(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  // Reads until `text` shows after `from` in the output; false after 10 seconds.
  bool waitFor(const std::string& text, std::size_t from = 0) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (output_.find(text, from) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline || !readSome(100)) return false;
    }
    return true;
  }
  // Lets the game take the keys already typed.
  void settle() {
    const auto until = std::chrono::steady_clock::now() + 300ms;
    while (std::chrono::steady_clock::now() < until) readSome(50);
  }

  // The exit status once the program has ended, reading its output meanwhile.
  int exitStatus() {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!status_ && std::chrono::steady_clock::now() < deadline) {
      readSome(20);
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    }
    while (readSome(0)) {
    }
    if (!status_) return -1;
    return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : 1000 + WTERMSIG(*status_);
  }

  // Whether the terminal stops its output on Ctrl+S.
  bool flowControl() const {
    termios modes{};
    return tcgetattr(master_, &modes) == 0 && (modes.c_iflag & IXON) != 0;
  }
  // Whether the terminal echoes and edits lines, as a shell expects it.
  bool lineEditing() const {
    termios modes{};
    return tcgetattr(master_, &modes) == 0 && (modes.c_lflag & ECHO) != 0 && (modes.c_lflag & ICANON) != 0;
  }
  // What a shell does to the terminal when the program stops: echo and line
  // editing on.
  void shellModes() {
    termios modes{};
    ASSERT_EQ(tcgetattr(master_, &modes), 0);
    modes.c_lflag |= ECHO | ICANON;
    ASSERT_EQ(tcsetattr(master_, TCSANOW, &modes), 0);
  }
  // Whether Ctrl+\ sends the quit signal.
  bool quitKey() const {
    termios modes{};
    return tcgetattr(master_, &modes) == 0 && modes.c_cc[VQUIT] == '\034';
  }
  pid_t pid() const { return pid_; }
  const std::string& output() const { return output_; }

 private:
  bool readSome(int milliseconds) {
    pollfd input{master_, POLLIN, 0};
    if (poll(&input, 1, milliseconds) <= 0) return milliseconds > 0;
    char buffer[4096];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string output_;
};

constexpr const char* kLeaveAlternateScreen = "\033[?1049l";

// Two players, five turns; Ann sends 4 ships from A to D and ends her entry,
// so that Bob is at the keyboard.
void playIntoBobsEntry(TerminalGame& game) {
  ASSERT_TRUE(game.waitFor("(2-7)"));
  game.type("2\r5\r6\rc\rAnn\rBob\ry");
  ASSERT_TRUE(game.waitFor("Turn"));
  game.type("ad4\r");
  game.settle();
  const std::size_t before = game.output().size();
  game.type("\r");
  ASSERT_TRUE(game.waitFor("Bob", before));
  game.settle();
}

std::optional<GameState> rescueSave() {
  const auto text = readWholeFile("RESCUEKDX");
  if (!text) return std::nullopt;
  return readSavedGame(*text, initialGameState());
}

TEST(RescueSave, AStopSignalDuringATurnSavesTheCompletedOrders) {
  const struct {
    const char* how;
    int signal;
    const char* keys;  // what the terminal sends for the stop, or none: the signal comes from elsewhere
    int repeats;       // more of the same while the game is being saved
  } cases[] = {{"hang-up", SIGHUP, nullptr, 0},
               {"Ctrl+C", SIGINT, "\003", 0},
               {"Ctrl+C with xterm's modifyOtherKeys", SIGINT, "\033[27;5;99~", 0},
               {"Ctrl+C as formatOtherKeys and kitty send it", SIGINT, "\033[99;5u", 0},
               {"termination", SIGTERM, nullptr, 0},
               {"power failure", SIGPWR, nullptr, 0},
               {"CPU time spent", SIGXCPU, nullptr, 0},
               {"user signal", SIGUSR1, nullptr, 0},
               {"alarm", SIGALRM, nullptr, 0},
               {"virtual timer", SIGVTALRM, nullptr, 0},
               {"profiling timer", SIGPROF, nullptr, 0},
               {"input possible", SIGIO, nullptr, 0},
               {"real-time signal", SIGRTMIN + 3, nullptr, 0},
               {"Ctrl+C again and again", SIGINT, "\003", 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    testing::ScratchDirectory directory;
    TerminalGame game({"--skip-title", "--seed", "7"});
    ASSERT_NO_FATAL_FAILURE(playIntoBobsEntry(game));
    if (c.keys != nullptr) {
      game.type(c.keys);
    } else {
      kill(game.pid(), c.signal);
    }
    for (int again = 0; again < c.repeats; ++again) {
      kill(game.pid(), c.signal);
      std::this_thread::sleep_for(200us);
    }
    EXPECT_EQ(game.exitStatus(), 128 + c.signal);
    EXPECT_NE(game.output().find(kLeaveAlternateScreen), std::string::npos) << "terminal not given back";
    EXPECT_NE(game.output().find(std::string("RESCUEKDX; carry on there with: ") + STARWREST_TERMINAL_EXECUTABLE +
                                 " --load RESCUE"),
              std::string::npos)
        << game.output().substr(game.output().size() - 200);
    const auto saved = rescueSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->turn, 1);
    EXPECT_EQ(saved->playerCount, 2);
    ASSERT_EQ(saved->fleetCount, 1);
    EXPECT_EQ(saved->fleets[1].owner, 1);
    EXPECT_EQ(saved->fleets[1].destination, 4);
    EXPECT_EQ(saved->fleets[1].ships, 4);
    EXPECT_EQ(saved->planets[1].ships, 6);
  }
}

// The rescue loads straight into its turn, and a stop there saves the same game.
TEST(RescueSave, TheRescueLoadsAndIsSavedAgainUnchanged) {
  testing::ScratchDirectory directory;
  {
    TerminalGame game({"--skip-title", "--seed", "7"});
    ASSERT_NO_FATAL_FAILURE(playIntoBobsEntry(game));
    kill(game.pid(), SIGHUP);
    ASSERT_EQ(game.exitStatus(), 128 + SIGHUP);
  }
  const auto first = readWholeFile("RESCUEKDX");
  ASSERT_TRUE(first);
  TerminalGame resumed({"--skip-title", "--load", "RESCUE"});
  ASSERT_TRUE(resumed.waitFor("Turn"));
  resumed.settle();
  kill(resumed.pid(), SIGTERM);
  EXPECT_EQ(resumed.exitStatus(), 128 + SIGTERM);
  EXPECT_EQ(readWholeFile("RESCUEKDX"), first);
}

TEST(RescueSave, NothingIsSavedBeforeTheGalaxyIsAccepted) {
  testing::ScratchDirectory directory;
  TerminalGame game({"--skip-title"});
  ASSERT_TRUE(game.waitFor("(2-7)"));
  game.type("2\r5\r6\rc\rAnn\rBob\r");
  game.settle();
  kill(game.pid(), SIGHUP);
  EXPECT_EQ(game.exitStatus(), 128 + SIGHUP);
  EXPECT_NE(game.output().find(kLeaveAlternateScreen), std::string::npos);
  EXPECT_TRUE(directory.entries().empty());
}

// Ctrl+S is a key like any other while the game runs; the terminal gets its
// flow control back afterwards.
TEST(TerminalGame, FlowControlIsOffWhileTheGameRuns) {
  testing::ScratchDirectory directory;
  TerminalGame game({"--skip-title"});
  ASSERT_TRUE(game.waitFor("(2-7)"));
  EXPECT_FALSE(game.flowControl());
  game.type("\0232\r");
  EXPECT_TRUE(game.waitFor("turns"));
  kill(game.pid(), SIGTERM);
  EXPECT_EQ(game.exitStatus(), 128 + SIGTERM);
  EXPECT_TRUE(game.flowControl());
}

// Ctrl+\ in a game is a key that fits nowhere, not a quit signal that would
// end the game unsaved; the terminal's quit key comes back afterwards.
TEST(TerminalGame, CtrlBackslashLosesNoGame) {
  testing::ScratchDirectory directory;
  TerminalGame game({"--skip-title"});
  ASSERT_NO_FATAL_FAILURE(playIntoBobsEntry(game));
  EXPECT_FALSE(game.quitKey());
  game.type("\034");
  game.settle();
  kill(game.pid(), SIGHUP);
  EXPECT_EQ(game.exitStatus(), 128 + SIGHUP);
  EXPECT_TRUE(rescueSave().has_value());
  EXPECT_TRUE(game.quitKey());
}

// A glyph typed or pasted is no control key: the arrow that code page 437
// shows at ESC opens no utility menu; ESC itself does.
TEST(TerminalGame, AGlyphIsNoControlKey) {
  testing::ScratchDirectory directory;
  TerminalGame game({"--skip-title"});
  ASSERT_NO_FATAL_FAILURE(playIntoBobsEntry(game));
  const std::size_t before = game.output().size();
  game.type("\xe2\x86\x90" "7");
  game.settle();
  EXPECT_EQ(game.output().find("Save your game", before), std::string::npos);
  game.type("\033");
  EXPECT_TRUE(game.waitFor("Save your game", before));
  kill(game.pid(), SIGHUP);
  EXPECT_EQ(game.exitStatus(), 128 + SIGHUP);
}

// The utility menu beeps at a key that is no command, but the mouse and keys
// the PC gave nothing for are no keys at all. The mouse is asked for while the
// game runs, and given back.
TEST(TerminalGame, TheMouseAndKeysThePcIgnoredGiveNothing) {
  testing::ScratchDirectory directory;
  TerminalGame game({"--skip-title"});
  ASSERT_NO_FATAL_FAILURE(playIntoBobsEntry(game));
  EXPECT_NE(game.output().find("\033[?1000h"), std::string::npos);
  game.type("\033");
  ASSERT_TRUE(game.waitFor("Save your game"));
  game.settle();
  const std::size_t before = game.output().size();
  game.type("\033[<64;40;12M\033[<65;40;12M\033[<0;40;12M\033[<0;40;12m");  // the wheel, a click
  game.type("\033[E\033[29~\033[57361u\033[57362u");                          // keypad 5, Menu, Print, Pause
  game.settle();
  EXPECT_EQ(game.output().find('\a', before), std::string::npos) << "a beep";
  game.type("x");
  EXPECT_TRUE(game.waitFor("\a", before));
  kill(game.pid(), SIGHUP);
  EXPECT_EQ(game.exitStatus(), 128 + SIGHUP);
  EXPECT_NE(game.output().find("\033[?1000l", before), std::string::npos);
}

// Keys typed during the speed measurement wait in the PC's keyboard buffer:
// it holds fifteen, and each key typed into the full buffer is lost with a
// beep at once.
TEST(TerminalGame, TheKeyboardBufferHoldsFifteenKeys) {
  testing::ScratchDirectory directory;
  TerminalGame game({});
  ASSERT_TRUE(game.waitFor("Please stand by"));
  const std::size_t before = game.output().size();
  game.type(std::string(20, 'x'));
  game.settle();
  EXPECT_EQ(std::count(game.output().begin() + static_cast<std::ptrdiff_t>(before), game.output().end(), '\a'), 5);
  kill(game.pid(), SIGHUP);
  EXPECT_EQ(game.exitStatus(), 128 + SIGHUP);
}

// A signal that ends the program with a core dump ends it as it would, but
// the terminal is given back first.
TEST(TerminalGame, ACrashGivesTheTerminalBack) {
  for (int signalNumber : {SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) {
    SCOPED_TRACE(strsignal(signalNumber));
    testing::ScratchDirectory directory;
    TerminalGame game({"--skip-title"}, [] {
      rlimit none{0, 0};
      setrlimit(RLIMIT_CORE, &none);
    });
    ASSERT_TRUE(game.waitFor("(2-7)"));
    game.settle();
    EXPECT_FALSE(game.lineEditing());
    kill(game.pid(), signalNumber);
    EXPECT_EQ(game.exitStatus(), 1000 + signalNumber);
    EXPECT_NE(game.output().find(kLeaveAlternateScreen), std::string::npos) << "terminal not given back";
    EXPECT_TRUE(game.lineEditing());
  }
}

// A stop the program cannot catch (SIGSTOP from elsewhere): meanwhile the
// shell takes the terminal and sets its own modes; once the game goes on it
// sets its modes again and draws its screen anew.
TEST(TerminalGame, AfterAStopFromElsewhereTheGameTakesTheTerminalAgain) {
  testing::ScratchDirectory directory;
  TerminalGame game({"--skip-title"});
  ASSERT_TRUE(game.waitFor("(2-7)"));
  game.settle();
  kill(game.pid(), SIGSTOP);
  int status = 0;
  ASSERT_EQ(waitpid(game.pid(), &status, WUNTRACED), game.pid());
  ASSERT_TRUE(WIFSTOPPED(status));
  game.shellModes();
  ASSERT_TRUE(game.lineEditing());
  const std::size_t before = game.output().size();
  kill(game.pid(), SIGCONT);
  EXPECT_TRUE(game.waitFor("How many people are playing?", before)) << "the screen was not drawn again";
  game.settle();
  EXPECT_FALSE(game.lineEditing()) << "the terminal kept the shell's modes";
  game.type("2\r");
  EXPECT_TRUE(game.waitFor("How many turns", before));
  kill(game.pid(), SIGHUP);
  EXPECT_EQ(game.exitStatus(), 128 + SIGHUP);
}

TEST(TerminalGame, ALoadTheLoaderRefusesEndsBeforeTheScreenIsTaken) {
  testing::ScratchDirectory directory;
  ASSERT_TRUE(replaceFile("BROKENKDX", " 1 \r\n 1 \r\n"));
  const struct {
    const char* name;
    std::string message;
  } cases[] = {
      {"BROKEN", "starwrest: " + (directory.path() / "BROKENKDX").string() + " is not a saved game that can be played"},
      {"NONE", "starwrest: there is no saved game " + (directory.path() / "NONEKDX").string()},
      {"A.B", "starwrest: A.B names no saved game: a saved game's name has no period"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TerminalGame game({"--load", c.name});
    EXPECT_EQ(game.exitStatus(), 1);
    EXPECT_EQ(game.output().rfind(c.message, 0), 0u) << game.output();
    EXPECT_EQ(game.output().find("\033[?1049h"), std::string::npos) << "the screen was taken over";
  }
}

// The command after "carry on there with: " in the program's last words.
std::string carryOnCommand(const std::string& output) {
  const std::string lead = "carry on there with: ";
  const std::size_t start = output.rfind(lead);
  if (start == std::string::npos) return {};
  const std::size_t end = output.find_first_of("\r\n", start);
  return output.substr(start + lead.size(), end - start - lead.size());
}

// What tmux kill-server or a shutdown does to two games in one directory: both
// are saved, each under a name of its own, and each line names its own.
TEST(RescueSave, TwoGamesStoppedTogetherInOneDirectoryBothSurvive) {
  testing::ScratchDirectory directory;
  TerminalGame first({"--skip-title", "--seed", "7"});
  TerminalGame second({"--skip-title", "--seed", "8"});
  ASSERT_NO_FATAL_FAILURE(playIntoBobsEntry(first));
  ASSERT_NO_FATAL_FAILURE(playIntoBobsEntry(second));
  kill(first.pid(), SIGHUP);
  kill(second.pid(), SIGHUP);
  EXPECT_EQ(first.exitStatus(), 128 + SIGHUP);
  EXPECT_EQ(second.exitStatus(), 128 + SIGHUP);
  const std::set<std::string> names = {carryOnCommand(first.output()), carryOnCommand(second.output())};
  const std::string program = STARWREST_TERMINAL_EXECUTABLE;
  EXPECT_EQ(names, (std::set<std::string>{program + " --load RESCUE", program + " --load RESCUE1"}));
  EXPECT_EQ(directory.entries(), (std::set<std::string>{"RESCUEKDX", "RESCUE1KDX"}));
  EXPECT_NE(readWholeFile("RESCUEKDX"), readWholeFile("RESCUE1KDX"));
}

// The line of a game with a computer player, followed as printed, gives the
// computer its seat, its level and its quick battles again.
TEST(RescueSave, TheCarryOnLineRepeatsTheComputersSeats) {
  testing::ScratchDirectory directory;
  std::string command;
  {
    TerminalGame game({"--skip-title", "--seed", "7", "--computer", "1", "--level", "hard", "--quick-battles"});
    ASSERT_TRUE(game.waitFor("(2-7)"));
    game.type("2\r5\r6\rc\rAnn\ry");
    ASSERT_TRUE(game.waitFor("Turn"));
    game.settle();
    kill(game.pid(), SIGHUP);
    ASSERT_EQ(game.exitStatus(), 128 + SIGHUP);
    command = carryOnCommand(game.output());
  }
  EXPECT_EQ(command, std::string(STARWREST_TERMINAL_EXECUTABLE) + " --computer 1 --level hard --quick-battles --load RESCUE");
  TerminalGame resumed({}, [&command] { execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr); });
  ASSERT_TRUE(resumed.waitFor("Turn"));
  resumed.settle();
  kill(resumed.pid(), SIGTERM);
  EXPECT_EQ(resumed.exitStatus(), 128 + SIGTERM);
  EXPECT_EQ(carryOnCommand(resumed.output()), command) << "the resumed game has its computer player";
}

// A keyboard that goes away without a hang-up signal (it is not the
// controlling terminal) ends the game as a hang-up, saved.
TEST(RescueSave, AClosedKeyboardIsAHangUp) {
  testing::ScratchDirectory directory;
  int keyboard = -1;
  int keyboardSide = -1;
  ASSERT_EQ(openpty(&keyboard, &keyboardSide, nullptr, nullptr, nullptr), 0);
  fcntl(keyboard, F_SETFD, FD_CLOEXEC);
  // The game sets up the terminal it draws on; this one only delivers keys.
  termios raw{};
  ASSERT_EQ(tcgetattr(keyboardSide, &raw), 0);
  cfmakeraw(&raw);
  ASSERT_EQ(tcsetattr(keyboardSide, TCSANOW, &raw), 0);
  TerminalGame game({"--skip-title", "--seed", "7"}, [keyboardSide] { dup2(keyboardSide, STDIN_FILENO); });
  close(keyboardSide);
  ASSERT_TRUE(game.waitFor("(2-7)"));
  const auto type = [keyboard](const std::string& keys) {
    ASSERT_EQ(write(keyboard, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  };
  type("2\r5\r6\rc\rAnn\rBob\ry");
  ASSERT_TRUE(game.waitFor("Turn"));
  type("ad4\r");
  game.settle();
  close(keyboard);
  EXPECT_EQ(game.exitStatus(), 128 + SIGHUP);
  EXPECT_TRUE(rescueSave().has_value());
}

// A rescue larger than the file size limit fails with its reason instead of
// ending the program by SIGXFSZ; with standard error a closed pipe, the line
// is lost but the program is not ended by SIGPIPE.
TEST(RescueSave, LimitsOnWritingEndNoGameUnannounced) {
  testing::ScratchDirectory directory;
  std::filesystem::create_directories("home");
  const std::string home = (directory.path() / "home").string();
  {
    TerminalGame game({"--skip-title", "--seed", "7"}, [&home] {
      setenv("HOME", home.c_str(), 1);
      setenv("XDG_DATA_HOME", home.c_str(), 1);
      setenv("TMPDIR", home.c_str(), 1);
      rlimit small{512, 512};
      setrlimit(RLIMIT_FSIZE, &small);
    });
    ASSERT_NO_FATAL_FAILURE(playIntoBobsEntry(game));
    kill(game.pid(), SIGTERM);
    EXPECT_EQ(game.exitStatus(), 3);
    EXPECT_NE(game.output().find("could not be saved in " + directory.path().string() + " (File too large)"),
              std::string::npos)
        << game.output().substr(game.output().size() - 300);
    EXPECT_EQ(directory.entries(), (std::set<std::string>{"home"}));
  }
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  close(pipeEnds[0]);
  TerminalGame game({"--skip-title", "--seed", "7"}, [&pipeEnds] { dup2(pipeEnds[1], STDERR_FILENO); });
  close(pipeEnds[1]);
  ASSERT_NO_FATAL_FAILURE(playIntoBobsEntry(game));
  kill(game.pid(), SIGHUP);
  EXPECT_EQ(game.exitStatus(), 128 + SIGHUP);
  EXPECT_TRUE(rescueSave().has_value());
}

}  // namespace
}  // namespace starwrest
