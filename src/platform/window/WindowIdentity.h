#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace starwrest {

// The id of the desktop entry, without ".desktop": the window's class on X11
// and its application id on Wayland, by which docks and task bars tie the
// window to its launcher and its icon.
inline constexpr const char* kDesktopId = "org.starwrest.starwrest";

// Names the window's class for SDL's video drivers; call before they start.
// A class chosen in the environment stays.
void nameWindowClass();

// The game's icon: its pixels as bytes of red, green, blue and alpha, row by
// row. Throws std::runtime_error when it cannot be decoded.
struct GameIcon {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};
GameIcon gameIcon();

// Shows the game's icon for the window, in its title bar and task bar.
void setGameIcon(SDL_Window* window);

}  // namespace starwrest
