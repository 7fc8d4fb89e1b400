#include "platform/window/WindowFrontend.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "platform/StopSignals.h"
#include "platform/window/Blink.h"
#include "platform/window/DisplayLoss.h"
#include "platform/window/KeyMapping.h"
#include "platform/window/QuietStandardError.h"
#include "platform/window/WindowIdentity.h"

namespace starwrest {

namespace {

// The PC's error beep.
constexpr double kBeepHertz = 800;
constexpr double kBeepSeconds = 0.25;

// SDL falls back to these when it finds no display: they show nothing and no key can come.
bool showsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// Starts SDL's video; the probing libraries' own messages are kept off the terminal.
void startVideo() {
  nameWindowClass();
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
}

}  // namespace

// Without a display the window would never be seen. A driver chosen with
// SDL_VIDEODRIVER is taken as it is, whatever it shows.
SdlVideo::SdlVideo() {
  startVideo();
  if (std::getenv("SDL_VIDEODRIVER") == nullptr && showsNothing(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(
        "there is no display to open the window on (DISPLAY or WAYLAND_DISPLAY);"
        " starwrest plays the game in the terminal");
  }
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

WindowFrontend::WindowFrontend(const PcFont& font, PixelShape shape) : display_(font, shape) {
  watchDisplay(display_.window());
  SDL_StartTextInput();
  display_.show(screen_, true, true);
}

WindowFrontend::~WindowFrontend() { SDL_StopTextInput(); }

Nanoseconds WindowFrontend::now() { return std::chrono::steady_clock::now() - start_; }

void WindowFrontend::beep() { speaker_.play({kBeepHertz, kBeepSeconds * SpeakerWave::kTicksPerSecond}); }

void WindowFrontend::present(const TextScreen& screen) {
  quitIfStopSignal();
  // Events that came while the game was busy (the speed measurement) are
  // answered here: a close ends the program, an uncovered window is redrawn.
  handlePendingEvents();
  screen_ = screen;
  blinking_ = hasBlinkingCells(screen_);
  dirty_ = true;
  drawIfDue(now());
}

std::optional<Key> WindowFrontend::readKey(Nanoseconds timeout) {
  if (keys_.empty()) pumpUntil(now() + std::max(timeout, Nanoseconds::zero()), true);
  return keys_.take();
}

// Keys typed during a sleep wait in the keyboard buffer.
void WindowFrontend::sleepFor(Nanoseconds duration) { pumpUntil(now() + duration, false); }

void WindowFrontend::holdLastScreen() {
  if (closed_) return;
  // Keys typed ahead must not take the last screen away before it is seen.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
  keys_.clear();
  keyMapper_ = KeyMapper{};
  newPressesOnly_ = true;
  try {
    while (!readKey(std::chrono::hours(1))) {
    }
  } catch (const QuitRequested&) {
  }
}

void WindowFrontend::pumpUntil(Nanoseconds deadline, bool untilKey) {
  for (;;) {
    handlePendingEvents();
    quitIfStopSignal();
    const Nanoseconds time = now();
    drawIfDue(time);
    if ((untilKey && !keys_.empty()) || time >= deadline) break;
    const Nanoseconds wait = nextWake(time, deadline) - time;
    // SDL waits in whole milliseconds: a long wait is rounded up, to wake once
    // and less than a millisecond late, a short one down, to sleep out the rest.
    const auto milliseconds = wait >= kRoundedUpWait ? std::chrono::ceil<std::chrono::milliseconds>(wait).count()
                                                     : std::chrono::floor<std::chrono::milliseconds>(wait).count();
    speaker_.closeWhenSilent();
    if (milliseconds == 0) {
      std::this_thread::sleep_for(wait);
    } else if (SDL_Event event;
               SDL_WaitEventTimeout(&event, static_cast<int>(std::min<long long>(milliseconds, INT32_MAX)))) {
      handle(event);
    }
  }
}

Nanoseconds WindowFrontend::nextWake(Nanoseconds time, Nanoseconds deadline) const {
  Nanoseconds wake = deadline;
  if (blinking_) wake = std::min(wake, nextPhaseChange(time, kBlinkPhase));
  if (screen_.cursorVisible) wake = std::min(wake, nextPhaseChange(time, kCursorPhase));
  if (dirty_) wake = std::min(wake, lastDraw_ + kFrameInterval);
  return std::max(wake, time);
}

void WindowFrontend::drawIfDue(Nanoseconds time) {
  const bool blinkVisible = shownAt(time, kBlinkPhase);
  const bool cursorOn = shownAt(time, kCursorPhase);
  const bool phaseChanged =
      (blinking_ && blinkVisible != blinkShown_) || (screen_.cursorVisible && cursorOn != cursorShown_);
  if (!phaseChanged && !(dirty_ && time >= lastDraw_ + kFrameInterval)) return;
  display_.show(screen_, blinkVisible, cursorOn);
  blinkShown_ = blinkVisible;
  cursorShown_ = cursorOn;
  dirty_ = false;
  lastDraw_ = time;
}

void WindowFrontend::handlePendingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  if (auto key = keyMapper_.endOfEvents()) typed(std::move(*key));
}

// A key typed into a full buffer is lost with the PC's beep.
void WindowFrontend::typed(Key key) {
  if (!keys_.add(std::move(key))) beep();
}

void WindowFrontend::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      throw QuitRequested{};
    case SDL_TEXTINPUT:
      if (newPressesOnly_ && lastPressRepeated_) break;
      for (Key& key : keyMapper_.text(event.text.text)) typed(std::move(key));
      break;
    case SDL_KEYDOWN: {
      lastPressRepeated_ = event.key.repeat != 0;
      if (newPressesOnly_ && lastPressRepeated_) break;
      const SDL_Keycode keycode = event.key.keysym.sym;
      if ((event.key.keysym.mod & KMOD_ALT) != 0 && (keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER)) {
        if (event.key.repeat == 0) display_.toggleFullScreen();
      } else {
        for (Key& key : keyMapper_.keyDown(keycode, event.key.keysym.mod)) typed(std::move(key));
      }
      break;
    }
    case SDL_SYSWMEVENT:
      if (windowDestroyed(event)) stopWithoutUnwinding();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        display_.refresh();
      }
      break;
    default: break;
  }
}

}  // namespace starwrest
