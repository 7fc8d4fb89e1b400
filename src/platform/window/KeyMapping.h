#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Frontend.h"

namespace starwrest {

// The PC code of a key press that types no text: RETURN, BACKSPACE, ESC, TAB,
// and the extended keys (arrows, Home, End, Page Up/Down, Insert, Delete,
// F1..F12, with Shift, Ctrl or Alt held; Shift+TAB), as character 0 plus scan
// code. With Alt (not AltGr) a letter, digit or other key of the main block
// gives the PC's Alt code too, and with Ctrl a letter, [, \ or ] its control
// character. Other keys that type text arrive as text input
// instead; so do the keypad's digits while Num Lock is on (off, they move like
// the arrows and the keys above them).
std::optional<Key> keyForKeyDown(SDL_Keycode keycode, Uint16 modifiers);

// The keys of typed text: one per character that code page 437 holds.
std::vector<Key> keysForText(std::string_view utf8);

// The window's key presses and typed text in the order they come. A press that
// gave an Alt key or a control character drops the text the same press types,
// so that Alt+7 is not also a 7.
class KeyMapper {
 public:
  std::optional<Key> keyDown(SDL_Keycode keycode, Uint16 modifiers);
  std::vector<Key> text(std::string_view utf8);

 private:
  bool dropText_ = false;
};

}  // namespace starwrest
