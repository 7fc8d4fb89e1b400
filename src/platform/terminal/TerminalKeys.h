#pragma once

#include <optional>
#include <string_view>

#include "platform/Frontend.h"

namespace starwrest {

// The PC key for a character the terminal sent; nothing for characters code
// page 437 has no place for. ESC starts a sequence (below) instead.
std::optional<Key> pcKeyFromCharacter(char32_t character);

// Whether the characters that followed an ESC (none, or some) make a whole
// sequence, so that no more belong to it. An unfinished one ends when nothing
// more arrives within the escape delay.
bool escapeSequenceComplete(std::u32string_view afterEscape);

// ESC and the characters that followed it as one key: ESC alone, Alt with a
// key (sent as ESC and that key), or what xterm, tmux, rxvt and the Linux
// console send for the cursor, function and keypad keys, with their modifiers.
// Any other sequence is one key that fits nowhere.
Key pcKeyFromEscapeSequence(std::u32string_view afterEscape);

}  // namespace starwrest
