// CPU cost of the key wait while the ticker runs and nobody types.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "program/StartUp.h"
#include "screen/KeyWait.h"

namespace starwrest {
namespace {

using Clock = std::chrono::steady_clock;

// A front end on the real clock with nobody at the keyboard: a wait for a key
// sleeps through its timeout. After `quiet` of real time one key arrives.
class IdleFrontend : public Frontend {
 public:
  explicit IdleFrontend(Nanoseconds quiet) : keyAt_(now() + quiet) {}

  void present(const TextScreen&) override { ++presents; }
  std::optional<Key> readKey(Nanoseconds timeout) override {
    const Nanoseconds wake = now() + timeout;
    if (wake < keyAt_) {
      std::this_thread::sleep_for(timeout);
      return std::nullopt;
    }
    std::this_thread::sleep_until(Clock::time_point(keyAt_));
    return Key("x");
  }
  void playTone(double, double) override {}
  void beep() override {}
  Nanoseconds now() override { return Clock::now().time_since_epoch(); }
  void sleepFor(Nanoseconds duration) override { std::this_thread::sleep_for(duration); }

  int presents = 0;

 private:
  Nanoseconds keyAt_;
};

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_IdleKeyWait(benchmark::State& state) {
  const auto delayUnit = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    IdleFrontend frontend(std::chrono::seconds(3));
    Console console(frontend);
    Game game(console, RandomSource(1));
    game.state.playerCount = 2;
    applyDelayUnit(game, delayUnit);
    const double cpuStart = processSeconds();
    const auto wallStart = Clock::now();
    benchmark::DoNotOptimize(keyWait(game));
    const double cpu = processSeconds() - cpuStart;
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    state.counters["cpu_percent_of_core"] = 100.0 * cpu / wall;
    state.counters["waits_per_s"] = frontend.presents / wall;
  }
}
BENCHMARK(BM_IdleKeyWait)->Arg(5'000'000)->Arg(50'000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace starwrest

BENCHMARK_MAIN();
