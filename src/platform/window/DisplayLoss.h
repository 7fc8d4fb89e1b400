#pragma once

#include <SDL.h>

namespace starwrest {

// Makes a lost display a stop like a hang-up. Where SDL draws on X11, a broken
// connection (the server stopped, the client was killed) and an error that
// names the window (someone destroyed it) cannot be unwound through the
// display's library: the program says its last words (the rescue) and ends
// there. Elsewhere SDL itself reports a lost display as a close.
void watchDisplay(SDL_Window* window);

// Whether the event tells that the window was destroyed by someone else;
// the front end then ends the program the same way.
bool windowDestroyed(const SDL_Event& event);

}  // namespace starwrest
