#pragma once

#include <SDL.h>

#include <optional>

#include "platform/TextScreen.h"
#include "platform/window/PcFont.h"
#include "platform/window/PictureFit.h"
#include "platform/window/ScreenPicture.h"
#include "platform/window/SharpStretch.h"

namespace starwrest {

// The window that shows the screen picture at the largest size that fits, in
// the pixel shape chosen, sharp and centred on black. It draws into the
// window's own surface and sends only the changed rows, so an idle screen
// costs next to nothing.
class WindowDisplay {
 public:
  WindowDisplay(const PcFont& font, PixelShape shape);
  ~WindowDisplay();
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  // Draws the screen into the window.
  void show(const TextScreen& screen, bool blinkVisible, bool cursorOn);
  // Draws the whole window again (after it was uncovered or resized).
  void refresh();
  void toggleFullScreen();

 private:
  PictureFit initialSize() const;
  // Scales picture rows into the window surface and sends them to the screen.
  void copyRows(SDL_Surface* target, int first, int count);
  // Follows the window's size: the fit, the stretch and the surface it is drawn in.
  void fitTo(const SDL_Surface* target);

  ScreenPicture picture_;
  PixelShape shape_;
  SDL_Window* window_ = nullptr;
  // The window's size before it went full screen.
  int windowedWidth_ = 0;
  int windowedHeight_ = 0;
  PictureFit fit_{};
  std::optional<SharpStretch> stretch_;
  // The scaled picture, from which the changed rows go to the window's surface.
  SDL_Surface* scaled_ = nullptr;
};

}  // namespace starwrest
