#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Frontend.h"

namespace starwrest {

// The PC key for a character the terminal sent: a control character as the
// key that sends it (RETURN, BACKSPACE, TAB, Ctrl with a letter), any other
// character as typedKey says. ESC starts a sequence (below) instead.
std::optional<Key> pcKeyFromCharacter(char32_t character);

// How many of the characters that followed an ESC belong to its key: nothing
// while more may still come. With paused, nothing more came within the escape
// delay, and a sequence cut short ends where it is. ESC ESC is two keys unless
// a control sequence (ESC [) or single shift (ESC O) follows the second ESC:
// that is Alt with its key, as rxvt and xterm send it.
std::optional<std::size_t> escapeSequenceLength(std::u32string_view afterEscape, bool paused);

// ESC and the characters of its sequence (as escapeSequenceLength counts them)
// as one key: ESC alone, Alt with a key (sent as ESC and that key), what
// xterm, tmux, rxvt, kitty and the Linux console send for the cursor, function
// and keypad keys with their modifiers, and the keys that xterm's
// modifyOtherKeys, tmux's extended keys and kitty report by their character.
// Nothing for the keys the PC gave nothing for (keypad 5 with Num Lock off,
// Menu, Print, Pause) and for mouse reports. Any other sequence is one key
// that fits nowhere.
std::optional<Key> pcKeyFromEscapeSequence(std::u32string_view afterEscape);

// The characters the terminal sent, taken off as PC keys one whole key at a
// time; characters and sequences that make no PC key are dropped.
class TerminalInput {
 public:
  void add(char32_t character);
  // Nothing more came within the escape delay.
  void pause() { paused_ = true; }
  // Whether the characters so far end in an escape sequence that may go on.
  bool waiting() const;
  // The next whole key; nothing when none is whole yet.
  std::optional<Key> take();

 private:
  std::u32string pending_;
  bool paused_ = false;
};

}  // namespace starwrest
