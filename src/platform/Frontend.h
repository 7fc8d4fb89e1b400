#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/TextScreen.h"

namespace starwrest {

// A key as the game reads it: one code page 437 character, or character 0
// followed by the PC scan code for extended keys (arrows, function keys).
using Key = std::string;

using Nanoseconds = std::chrono::nanoseconds;

// What a front end (terminal, window, headless) does for the virtual PC: show
// the screen, deliver keys, sound the speaker and tell the time.
class Frontend {
 public:
  virtual ~Frontend() = default;

  // Shows the screen as it stands now. Called whenever the game is about to block.
  virtual void present(const TextScreen& screen) = 0;
  // Returns the next key, waiting at most `timeout` for one (zero: just look).
  virtual std::optional<Key> readKey(Nanoseconds timeout) = 0;
  // Queues a speaker tone; tones play one after another without blocking the game.
  virtual void playTone(double hertz, double ticks) = 0;
  // The PC's error beep.
  virtual void beep() = 0;
  // A monotonic clock.
  virtual Nanoseconds now() = 0;
  // Sleeps (or, headless, advances the clock) for the given time.
  virtual void sleepFor(Nanoseconds duration) = 0;
};

// Thrown by a front end when the player closes the program (the window closed,
// the terminal hung up): the game unwinds and the program ends cleanly.
struct QuitRequested {};

}  // namespace starwrest
