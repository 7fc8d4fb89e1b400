#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Frontend.h"

namespace starwrest {

// The PC code of a key that types no text: RETURN, BACKSPACE, ESC, TAB, and the
// extended keys (arrows, Home, End, Page Up/Down, Insert, Delete, F1..F12) as
// character 0 plus scan code. Keys that type text arrive as text input instead;
// so do the keypad's digits while Num Lock is on (off, they move like the
// arrows and the keys above them).
std::optional<Key> keyForKeyDown(SDL_Keycode keycode, Uint16 modifiers);

// The keys of typed text: one per character that code page 437 holds.
std::vector<Key> keysForText(std::string_view utf8);

}  // namespace starwrest
