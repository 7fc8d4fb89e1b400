#pragma once

#include <SDL.h>

#include <chrono>

#include "platform/Frontend.h"
#include "platform/KeyBuffer.h"
#include "platform/window/KeyMapping.h"
#include "platform/window/PcFont.h"
#include "platform/window/SpeakerDevice.h"
#include "platform/window/StopWake.h"
#include "platform/window/WindowDisplay.h"

namespace starwrest {

// Owns SDL's video and event subsystems for the lifetime of the front end.
struct SdlVideo {
  SdlVideo();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

// The game in a window that looks like a PC colour display, with the PC's
// keyboard codes and its speaker. Waiting blocks on SDL's event queue and wakes
// only for keys, window events, blink and cursor changes and deadlines.
class WindowFrontend : public Frontend {
 public:
  WindowFrontend(const PcFont& font, PixelShape shape);
  ~WindowFrontend() override;

  void present(const TextScreen& screen) override;
  std::optional<Key> readKey(Nanoseconds timeout) override;
  void playTone(double hertz, double ticks) override { speaker_.play({hertz, ticks}); }
  void beep() override;
  Nanoseconds now() override;
  void sleepFor(Nanoseconds duration) override;

  // After the game: the last screen stays, as it did when the program returned
  // to DOS, until the player presses a new key or closes the window.
  void holdLastScreen();

 private:
  // The screen is drawn at most this often, however often the game presents it.
  static constexpr Nanoseconds kFrameInterval = std::chrono::milliseconds(10);
  // Waits at least this long may end up to a millisecond late.
  static constexpr Nanoseconds kRoundedUpWait = std::chrono::milliseconds(50);

  // Handles events until the deadline, or until a key is waiting when `untilKey`.
  void pumpUntil(Nanoseconds deadline, bool untilKey);
  // Handles the events at hand, each key into the keyboard buffer.
  void handlePendingEvents();
  void handle(const SDL_Event& event);
  void typed(Key key);
  void drawIfDue(Nanoseconds time);
  Nanoseconds nextWake(Nanoseconds time, Nanoseconds deadline) const;

  SdlVideo video_;
  WindowDisplay display_;
  SpeakerDevice speaker_;
  StopWake stopWake_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  TextScreen screen_;
  bool blinking_ = false;
  bool dirty_ = false;
  bool blinkShown_ = true;
  bool cursorShown_ = true;
  Nanoseconds lastDraw_ = -kFrameInterval;
  KeyMapper keyMapper_;
  KeyBuffer keys_;
  bool closed_ = false;
  // While the last screen stands, a key held down since before it appeared
  // repeats: only a new press counts, not its repeats nor their text.
  bool newPressesOnly_ = false;
  bool lastPressRepeated_ = false;
};

}  // namespace starwrest
