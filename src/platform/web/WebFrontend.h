#pragma once

#include <string_view>

#include "platform/Frontend.h"

namespace starwrest {

// The game in a web page: the page's script (site/page.js) draws the screen
// on a canvas, keeps its text for screen readers, queues the keys, plays the
// speaker through WebAudio and times the waits. Waits and sleeps hand the
// page's one thread back to the browser (Asyncify) until a key, the deadline
// or a stop comes; a stop (the Stop control, the page left) unwinds the game.
class WebFrontend : public Frontend {
 public:
  WebFrontend();

  void present(const TextScreen& screen) override;
  std::optional<Key> readKey(Nanoseconds timeout) override;
  void playTone(double hertz, double ticks) override;
  void beep() override;
  Nanoseconds now() override;
  void sleepFor(Nanoseconds duration) override;

 private:
  // Browser timers fire late by a few milliseconds. What a sleep overran is
  // taken off the sleeps that follow it straight away, so that a run of
  // pauses (the banner's) lasts what it should.
  Nanoseconds overslept_{0};
};

// How a run of the page ended, for the line the page shows under the game.
enum class PageEnding {
  over,      // the game ended with its final table
  rescued,   // stopped during a game, which is kept as a saved game; `line` names it
  stopped,   // stopped before a game was under way: nothing was kept
  refused,   // the game could not start (the address, the saved game); `line` says why
  failed,    // something broke; `line` says what
};
void endPage(PageEnding ending, std::string_view line = {});

}  // namespace starwrest
