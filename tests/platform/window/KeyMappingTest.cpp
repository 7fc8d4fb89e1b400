#include "platform/window/KeyMapping.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"

namespace starwrest {
namespace {

TEST(KeyMapping, KeysThatTypeNoText) {
  const struct {
    SDL_Keycode keycode;
    Key key;
  } cases[] = {
      {SDLK_RETURN, "\r"},       {SDLK_KP_ENTER, "\r"},         {SDLK_BACKSPACE, "\b"},        {SDLK_ESCAPE, "\x1b"},
      {SDLK_TAB, "\t"},          {SDLK_UP, keys::kUp},          {SDLK_DOWN, keys::kDown},      {SDLK_LEFT, keys::kLeft},
      {SDLK_RIGHT, keys::kRight}, {SDLK_HOME, keys::extended('G')}, {SDLK_END, keys::extended('O')},
      {SDLK_PAGEUP, keys::extended('I')}, {SDLK_PAGEDOWN, keys::extended('Q')}, {SDLK_INSERT, keys::extended('R')},
      {SDLK_DELETE, keys::extended('S')}, {SDLK_F1, keys::extended(';')}, {SDLK_F2, keys::extended('<')},
      {SDLK_F10, keys::extended('D')}, {SDLK_F11, keys::extended('\x85')}, {SDLK_F12, keys::extended('\x86')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keyForKeyDown(c.keycode, KMOD_NONE), c.key) << SDL_GetKeyName(c.keycode);
    EXPECT_EQ(keyForKeyDown(c.keycode, KMOD_NUM | KMOD_SHIFT), c.key) << SDL_GetKeyName(c.keycode);
  }
  // Keys that type text come as text input, not as key presses.
  for (SDL_Keycode textKey : {SDLK_a, SDLK_1, SDLK_LEFTBRACKET, SDLK_SLASH, SDLK_SPACE, SDLK_LSHIFT, SDLK_KP_5}) {
    EXPECT_EQ(keyForKeyDown(textKey, KMOD_NONE), std::nullopt) << SDL_GetKeyName(textKey);
  }
}

TEST(KeyMapping, KeypadMovesOnlyWithNumLockOff) {
  const struct {
    SDL_Keycode keycode;
    Key key;
  } cases[] = {
      {SDLK_KP_8, keys::kUp},   {SDLK_KP_2, keys::kDown},          {SDLK_KP_4, keys::kLeft},
      {SDLK_KP_6, keys::kRight}, {SDLK_KP_7, keys::extended('G')}, {SDLK_KP_PERIOD, keys::extended('S')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keyForKeyDown(c.keycode, KMOD_NONE), c.key) << SDL_GetKeyName(c.keycode);
    EXPECT_EQ(keyForKeyDown(c.keycode, KMOD_NUM), std::nullopt) << SDL_GetKeyName(c.keycode);
  }
}

TEST(KeyMapping, TypedTextBecomesCodePage437) {
  const struct {
    const char* utf8;
    std::vector<Key> keys;
  } cases[] = {
      {"a", {"a"}},
      {"Z", {"Z"}},
      {"7", {"7"}},
      {"[];/", {"[", "]", ";", "/"}},
      {"?", {"?"}},
      {"\xC3\xA9", {"\x82"}},       // e acute
      {"\xC3\x9C", {"\x9A"}},       // U umlaut
      {"\xE2\x82\xAC", {}},         // the euro sign has no code
      {"\xE2\x98\xBA", {}},         // a smiling face would be control code 1
      {"x\xC2\xA3y", {"x", "\x9C", "y"}},
  };
  for (const auto& c : cases) EXPECT_EQ(keysForText(c.utf8), c.keys) << c.utf8;
}

}  // namespace
}  // namespace starwrest
