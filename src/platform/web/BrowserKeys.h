#pragma once

#include <optional>
#include <string_view>

#include "platform/Frontend.h"

namespace starwrest {

// A browser's key press: the key's value and physical code (the names of the
// KeyboardEvent) and the modifiers held.
struct BrowserKey {
  enum Modifier : unsigned { kShift = 1, kControl = 2, kAlt = 4, kAltGraph = 8, kMeta = 16 };
  std::string_view key;
  std::string_view code;
  unsigned modifiers = 0;
};

// The PC key a press gives, as the window gives it: RETURN, BACKSPACE, ESC,
// TAB and the extended keys (arrows, Home, End, Page Up/Down, Insert, Delete,
// F1..F12, with Shift, Ctrl or Alt held; Shift+TAB) by name; with Alt (not
// AltGr) a key of the main block its Alt code, and never its character; with
// Ctrl a letter, [, \ or ] its control character; a typed character as code
// page 437. The keypad gives digits or movements as the browser reports it
// for Num Lock. Nothing for the keys the browser keeps (the reloads, closing
// and opening tabs and windows, going from tab to tab), for presses with the
// Meta key and for keys the PC has no code for: those keep their meaning in
// the browser.
std::optional<Key> keyForBrowserKey(const BrowserKey& press);

}  // namespace starwrest
