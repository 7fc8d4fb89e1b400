// How often an idle program wakes while it waits for a key, and what CPU the
// waiting costs: the terminal program (and any other given) on a
// pseudo-terminal, in a saved game's entry, with the message line's ticker
// running and with it switched off in the file. Each program's threads are
// counted together from /proc: voluntary context switches (wake-ups) and
// run time.
//
//   starwrest_idle_wakeups [PROGRAM ...]
//
// Without arguments it measures the terminal program of this build; give
// more (an older build, starwrest-window with DISPLAY set) to see them side
// by side in one run.
#include <dirent.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Counters {
  long long wakeUps = 0;
  long long runNanoseconds = 0;
};

// Sums the counters of every thread of the process.
Counters countersOf(pid_t pid) {
  Counters total;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("voluntary_ctxt_switches:")) total.wakeUps += std::stoll(line.substr(24));
    }
    std::ifstream schedule(task.path() / "schedstat");
    long long run = 0;
    schedule >> run;
    total.runNanoseconds += run;
  }
  return total;
}

// Reads whatever the program writes, so that it never blocks on a full pty.
void drain(int master) {
  char buffer[4096];
  while (read(master, buffer, sizeof buffer) > 0) {
  }
}

struct Result {
  double wakeUpsPerSecond;
  double cpuPercent;
};

Result measure(const std::string& program, const std::filesystem::path& directory) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    setenv("TERM", "xterm", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (chdir(directory.c_str()) != 0) _exit(127);
    execl(program.c_str(), program.c_str(), "--skip-title", "--load", "IDLE", nullptr);
    _exit(127);
  }
  std::thread reader(drain, master);
  std::this_thread::sleep_for(2s);
  const Counters before = countersOf(pid);
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(5s);
  const Counters after = countersOf(pid);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(master);
  reader.join();
  return {static_cast<double>(after.wakeUps - before.wakeUps) / seconds,
          100.0 * static_cast<double>(after.runNanoseconds - before.runNanoseconds) / 1e9 / seconds};
}

// The saved game with the message line on or off (line 8 of the file).
void writeGame(const std::filesystem::path& file, bool ticker) {
  std::ifstream in(STARWREST_IDLE_GAME, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t line = 0;
  for (int n = 1; n < 8; ++n) line = text.find('\n', line) + 1;
  text.replace(line, text.find('\r', line) - line, ticker ? " 1 " : " 0 ");
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> programs(argv + 1, argv + argc);
  if (programs.empty()) programs.emplace_back(STARWREST_TERMINAL_EXECUTABLE);
  char pattern[] = "/tmp/starwrest-idle-XXXXXX";
  const std::filesystem::path directory = mkdtemp(pattern);
  std::printf("%-50s %-8s %12s %8s\n", "program", "ticker", "wake-ups/s", "CPU %");
  for (const bool ticker : {true, false}) {
    writeGame(directory / "IDLEKDX", ticker);
    for (const std::string& program : programs) {
      const Result result = measure(program, directory);
      std::printf("%-50s %-8s %12.1f %8.3f\n", program.c_str(), ticker ? "on" : "off", result.wakeUpsPerSecond,
                  result.cpuPercent);
    }
  }
  std::filesystem::remove_all(directory);
}
