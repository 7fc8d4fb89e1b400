#include "platform/window/WindowDisplay.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/window/PictureFit.h"

namespace starwrest {

namespace {
[[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }
}  // namespace

WindowDisplay::WindowDisplay(const PcFont& font) : picture_(font) {
  // On X11 the window's surface goes to the screen as it is (shared memory),
  // not through a 3D renderer, which may be a software one that costs far more.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int scale = initialScale();
  window_ = SDL_CreateWindow("STARWREST", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, picture_.width() * scale,
                             picture_.height() * scale, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) fail("cannot open the window");
  SDL_SetWindowMinimumSize(window_, picture_.width(), picture_.height());
  // The picture's pixels, seen by SDL as a surface to copy from.
  source_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture_.pixels()), picture_.width(),
                                               picture_.height(), 32, picture_.width() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (source_ == nullptr) fail("cannot set up the screen picture");
}

WindowDisplay::~WindowDisplay() {
  SDL_FreeSurface(source_);
  SDL_DestroyWindow(window_);
}

// The largest whole factor at which the window fits the desktop.
int WindowDisplay::initialScale() const {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return std::max(1, std::min(usable.w * 9 / 10 / picture_.width(), usable.h * 9 / 10 / picture_.height()));
}

void WindowDisplay::show(const TextScreen& screen, bool blinkVisible, bool cursorOn) {
  const ScreenPicture::Rows changed = picture_.draw(screen, blinkVisible, cursorOn);
  if (changed.count == 0) return;
  if (SDL_Surface* target = SDL_GetWindowSurface(window_)) copyRows(target, changed.first, changed.count);
}

void WindowDisplay::refresh() {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr) return;
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  copyRows(target, 0, picture_.height());
  SDL_UpdateWindowSurface(window_);
}

void WindowDisplay::copyRows(SDL_Surface* target, int first, int count) {
  const PictureFit fit = fitPicture(target->w, target->h, picture_.width(), picture_.height());
  SDL_Rect from{0, first, picture_.width(), count};
  SDL_Rect to{fit.left, fit.top + first * fit.scale, picture_.width() * fit.scale, count * fit.scale};
  SDL_BlitScaled(source_, &from, target, &to);
  SDL_UpdateWindowSurfaceRects(window_, &to, 1);
}

void WindowDisplay::toggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  refresh();
}

}  // namespace starwrest
