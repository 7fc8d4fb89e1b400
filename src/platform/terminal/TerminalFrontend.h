#pragma once

#include <optional>

#include "platform/Frontend.h"
#include "platform/KeyBuffer.h"
#include "platform/TextScreen.h"
#include "platform/terminal/TerminalKeys.h"
#include "platform/terminal/TerminalPalette.h"

namespace starwrest {

// The virtual PC in a text terminal through ncursesw: the 80 x 25 screen at the
// top left of the terminal, PC keys from the keyboard, the bell for the beep.
// The terminal has no speaker: tones are accepted and not heard. What the
// terminal sends is read during pauses too, into the PC's keyboard buffer.
// The mouse is asked for, so that its wheel sends reports, which are dropped,
// instead of cursor keys.
class TerminalFrontend : public Frontend {
 public:
  // With themeColours the terminal's theme shows the colours, not the PC's own.
  explicit TerminalFrontend(bool themeColours);
  ~TerminalFrontend() override;
  TerminalFrontend(const TerminalFrontend&) = delete;
  TerminalFrontend& operator=(const TerminalFrontend&) = delete;

  void present(const TextScreen& screen) override;
  std::optional<Key> readKey(Nanoseconds timeout) override;
  void playTone(double, double) override {}
  void beep() override;
  Nanoseconds now() override;
  void sleepFor(Nanoseconds duration) override;

  // Gives the terminal back and leaves the last screen shown in it as text.
  void finish();

 private:
  void followTerminalSize();
  bool largeEnough() const;
  void waitUntilLargeEnough();
  void showTooSmallMessage();
  void onResize();
  void giveTerminalBack();
  void takeTerminalAgain();
  // Waits up to `wait` (with an escape sequence under way, the escape delay)
  // for what the terminal sends; false when nothing came.
  bool receive(Nanoseconds wait);
  bool takeInput();
  void bufferWholeKeys();
  void draw(const TextScreen& screen, bool everything);
  void drawCell(int row, int column, const Cell& cell, bool blinkEnabled);

  TerminalPalette palette_;
  TerminalInput received_;
  KeyBuffer keys_;
  // The character of the terminal's interrupt key (Ctrl+C), when it has one.
  std::optional<char> interruptKey_;
  TextScreen shown_;
  bool redrawAll_ = true;
  bool active_ = false;
};

}  // namespace starwrest
