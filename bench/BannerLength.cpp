// How long the title's banner animation lasts natively, with real sleeps and
// the fastest delay unit, as the terminal and the window play it. The web
// page's benchmark (bench/web-page.mjs) holds the page's banner against it.
#include <chrono>
#include <cstdio>
#include <thread>

#include "core/Game.h"
#include "platform/Console.h"
#include "program/Calibration.h"
#include "program/StartUp.h"
#include "screen/BannerAnimation.h"

namespace {

using namespace starwrest;

// Sleeps for real; no key ever comes.
class RealTimeFrontend : public Frontend {
 public:
  void present(const TextScreen&) override {}
  std::optional<Key> readKey(Nanoseconds timeout) override {
    sleepFor(timeout);
    return std::nullopt;
  }
  void playTone(double, double) override {}
  void beep() override {}
  Nanoseconds now() override { return std::chrono::steady_clock::now() - start_; }
  void sleepFor(Nanoseconds duration) override { std::this_thread::sleep_for(duration); }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

int main() {
  RealTimeFrontend frontend;
  Console console(frontend);
  Game game(console, RandomSource(42));
  applyDelayUnit(game, kFastestDelayUnit);
  const auto start = frontend.now();
  bannerAnimation(game);
  std::printf("native banner: %.2f s\n", std::chrono::duration<double>(frontend.now() - start).count());
}
