#include "platform/window/WindowDisplay.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/window/WindowIdentity.h"

namespace starwrest {

namespace {
[[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }
}  // namespace

WindowDisplay::WindowDisplay(const PcFont& font, PixelShape shape) : picture_(font), shape_(shape) {
  // On X11 the window's surface goes to the screen as it is (shared memory),
  // not through a 3D renderer, which may be a software one that costs far more.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const PictureFit size = initialSize();
  window_ = SDL_CreateWindow("STARWREST", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                             SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) fail("cannot open the window");
  setGameIcon(window_);
  const PictureFit smallest = fitPicture(0, 0, picture_.width(), picture_.height(), shape_);
  SDL_SetWindowMinimumSize(window_, smallest.width, smallest.height);
}

WindowDisplay::~WindowDisplay() {
  SDL_FreeSurface(scaled_);
  SDL_DestroyWindow(window_);
}

// The largest picture that fits nine tenths of the desktop.
PictureFit WindowDisplay::initialSize() const {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
  return fitPicture(usable.w * 9 / 10, usable.h * 9 / 10, picture_.width(), picture_.height(), shape_);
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

void WindowDisplay::fitTo(const SDL_Surface* target) {
  const PictureFit fit = fitPicture(target->w, target->h, picture_.width(), picture_.height(), shape_);
  if (scaled_ != nullptr && fit == fit_) return;
  fit_ = fit;
  stretch_.emplace(picture_.width(), picture_.height(), fit.width, fit.height);
  SDL_FreeSurface(scaled_);
  scaled_ = SDL_CreateRGBSurfaceWithFormat(0, fit.width, fit.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (scaled_ == nullptr) fail("cannot set up the screen picture");
  SDL_SetSurfaceBlendMode(scaled_, SDL_BLENDMODE_NONE);
}

void WindowDisplay::copyRows(SDL_Surface* target, int first, int count) {
  fitTo(target);
  const SharpStretch::Rows rows = stretch_->targetRows({first, count});
  if (rows.count == 0) return;
  stretch_->draw(picture_.pixels(), static_cast<std::uint32_t*>(scaled_->pixels), scaled_->pitch / 4, rows);
  SDL_Rect from{0, rows.first, fit_.width, rows.count};
  SDL_Rect to{fit_.left, fit_.top + rows.first, fit_.width, rows.count};
  SDL_BlitSurface(scaled_, &from, target, &to);
  SDL_UpdateWindowSurfaceRects(window_, &to, 1);
}

// The window comes back at the size it had: without a window manager to
// restore it, SDL would go on drawing for the full screen's size.
void WindowDisplay::toggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!full) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (full) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  refresh();
}

}  // namespace starwrest
