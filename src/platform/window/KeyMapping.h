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
// code. With Alt (not AltGr, KMOD_MODE) a letter, digit or other key of the
// main block gives the PC's Alt code too, and with Ctrl a letter, [, \ or ] its
// control character. Other keys that type text arrive as text input
// instead; so do the keypad's digits while Num Lock is on (off, they move like
// the arrows and the keys above them).
std::optional<Key> keyForKeyDown(SDL_Keycode keycode, Uint16 modifiers);

// The keys of typed text: one per character that typedKey makes a key.
std::vector<Key> keysForText(std::string_view utf8);

// The window's key presses and typed text in the order they come. A press that
// gave an Alt key or a control character drops the text the same press types,
// so that Alt+7 is not also a 7.
//
// X11 reports AltGr as right Alt, so a press of a character key with right Alt
// waits for the text that comes with it: when that is the key's own character
// the press was Alt, and else AltGr typing the text (@ with AltGr+Q on a German
// layout). A press that no text follows is Alt once the events at hand are
// handled (endOfEvents) or when the next key is pressed.
class KeyMapper {
 public:
  std::vector<Key> keyDown(SDL_Keycode keycode, Uint16 modifiers);
  std::vector<Key> text(std::string_view utf8);
  // The Alt key of a press with right Alt that no text followed.
  std::optional<Key> endOfEvents();

 private:
  struct Press {
    SDL_Keycode keycode;
    Uint16 modifiers;
  };
  std::optional<Press> held_;
  bool dropText_ = false;
};

}  // namespace starwrest
