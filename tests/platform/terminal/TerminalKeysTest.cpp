#include "platform/terminal/TerminalKeys.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"

namespace starwrest {
namespace {

TEST(TerminalKeys, TerminalInputBecomesPcKeys) {
  const struct {
    int status;
    wint_t input;
    std::optional<Key> key;
  } cases[] = {
      {OK, 'a', "a"},
      {OK, 'Z', "Z"},
      {OK, ' ', " "},
      {OK, '\r', "\r"},
      {OK, '\n', "\r"},
      {KEY_CODE_YES, KEY_ENTER, "\r"},
      {OK, 8, "\b"},
      {OK, 127, "\b"},
      {KEY_CODE_YES, KEY_BACKSPACE, "\b"},
      {OK, 27, "\x1b"},
      {OK, '\t', "\t"},
      {OK, 0, std::nullopt},
      {OK, 0x00E9, "\x82"},  // e acute
      {OK, 0x00BD, "\xab"},  // one half
      {OK, 0x2591, "\xb0"},  // light shade
      {OK, 0x4E00, std::nullopt},
      {KEY_CODE_YES, KEY_UP, Key{'\0', 'H'}},
      {KEY_CODE_YES, KEY_DOWN, Key{'\0', 'P'}},
      {KEY_CODE_YES, KEY_LEFT, Key{'\0', 'K'}},
      {KEY_CODE_YES, KEY_RIGHT, Key{'\0', 'M'}},
      {KEY_CODE_YES, KEY_HOME, Key{'\0', 'G'}},
      {KEY_CODE_YES, KEY_END, Key{'\0', 'O'}},
      {KEY_CODE_YES, KEY_PPAGE, Key{'\0', 'I'}},
      {KEY_CODE_YES, KEY_NPAGE, Key{'\0', 'Q'}},
      {KEY_CODE_YES, KEY_IC, Key{'\0', 'R'}},
      {KEY_CODE_YES, KEY_DC, Key{'\0', 'S'}},
      {KEY_CODE_YES, static_cast<wint_t>(KEY_F(1)), Key{'\0', 59}},
      {KEY_CODE_YES, static_cast<wint_t>(KEY_F(10)), Key{'\0', 68}},
      {KEY_CODE_YES, static_cast<wint_t>(KEY_F(11)), std::nullopt},
      {KEY_CODE_YES, KEY_MOUSE, std::nullopt},
      {ERR, 'a', std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(pcKeyFromCurses(c.status, c.input), c.key) << c.status << " " << c.input;
}

}  // namespace
}  // namespace starwrest
