#pragma once

#include <SDL.h>

namespace starwrest {

// Makes a lost display a stop like a hang-up. Where SDL draws on X11: an error
// that names the window (someone destroyed it) records the stop, which the
// next wait notices; a broken connection (the server stopped, the client was
// killed) cannot be waited out, so the program says its last words and ends
// there. Elsewhere SDL itself reports a lost display as a close.
void watchDisplay(SDL_Window* window);

// Whether the event tells that the window was destroyed by someone else.
bool windowDestroyed(const SDL_Event& event);

}  // namespace starwrest
