#pragma once

#include <SDL.h>

#include "platform/TextScreen.h"
#include "platform/window/PcFont.h"
#include "platform/window/ScreenPicture.h"

namespace starwrest {

// The window that shows the screen picture, scaled by the largest whole factor
// that fits and centred on black. It draws into the window's own surface and
// sends only the changed rows, so an idle screen costs next to nothing.
class WindowDisplay {
 public:
  explicit WindowDisplay(const PcFont& font);
  ~WindowDisplay();
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  // Draws the screen into the window.
  void show(const TextScreen& screen, bool blinkVisible, bool cursorOn);
  // Draws the whole window again (after it was uncovered or resized).
  void refresh();
  void toggleFullScreen();

 private:
  int initialScale() const;
  // Copies picture rows into the window surface and sends them to the screen.
  void copyRows(SDL_Surface* target, int first, int count);

  ScreenPicture picture_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* source_ = nullptr;
};

}  // namespace starwrest
