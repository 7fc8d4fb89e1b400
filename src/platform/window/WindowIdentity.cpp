/*
 * Gives the window its desktop identity: a class name passed through environment variables, and an
 * icon decoded from PNG bytes built into the program.
 */
#include "platform/window/WindowIdentity.h"

#include <png.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace starwrest {

namespace {

// The icon of the installed files at 64 x 64 pixels, as a PNG file.
constexpr std::uint8_t kIconPng[] = {
#include "WindowIcon.inc"
};

}  // namespace

void nameWindowClass() {
  setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);
}

GameIcon gameIcon() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, kIconPng, sizeof kIconPng) != 0) {
    // The format must be set before PNG_IMAGE_SIZE, which computes the buffer's size from it.
    image.format = PNG_FORMAT_RGBA;
    GameIcon icon{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    if (png_image_finish_read(&image, nullptr, icon.rgba.data(), 0, nullptr) != 0) return icon;
  }
  // Reached when either the header or the pixels cannot be read.
  const std::string reason = image.message;
  png_image_free(&image);
  throw std::runtime_error("the game's icon cannot be read: " + reason);
}

void setGameIcon(SDL_Window* window) {
  GameIcon icon = gameIcon();
  // The surface borrows the icon's pixels, so the icon must outlive it. SDL keeps its own copy for
  // the window, so both can go afterwards.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace starwrest
