#include "platform/terminal/TerminalKeys.h"

#include "platform/Cp437.h"
#include "platform/Keys.h"

namespace starwrest {

namespace {

std::optional<Key> pcKeyFromKeyCode(wint_t code) {
  switch (code) {
    case KEY_UP: return keys::kUp;
    case KEY_DOWN: return keys::kDown;
    case KEY_LEFT: return keys::kLeft;
    case KEY_RIGHT: return keys::kRight;
    case KEY_HOME: return keys::kHome;
    case KEY_END: return keys::kEnd;
    case KEY_PPAGE: return keys::kPageUp;
    case KEY_NPAGE: return keys::kPageDown;
    case KEY_IC: return keys::kInsert;
    case KEY_DC: return keys::kDelete;
    case KEY_ENTER: return Key(1, keys::kReturn);
    case KEY_BACKSPACE: return Key(1, keys::kBackspace);
    default: break;
  }
  for (int number = 1; number <= 10; ++number) {
    if (code == static_cast<wint_t>(KEY_F(number))) return keys::functionKey(number);
  }
  return std::nullopt;
}

std::optional<Key> pcKeyFromCharacter(wint_t character) {
  if (character == '\r' || character == '\n') return Key(1, keys::kReturn);
  if (character == 8 || character == 127) return Key(1, keys::kBackspace);
  if (character == 0) return std::nullopt;  // would read as the start of an extended key
  if (character < 127) return Key(1, static_cast<char>(character));
  const auto code = unicodeToCp437(static_cast<char32_t>(character));
  if (!code) return std::nullopt;
  return Key(1, static_cast<char>(*code));
}

}  // namespace

std::optional<Key> pcKeyFromCurses(int status, wint_t input) {
  if (status == KEY_CODE_YES) return pcKeyFromKeyCode(input);
  if (status == OK) return pcKeyFromCharacter(input);
  return std::nullopt;
}

}  // namespace starwrest
