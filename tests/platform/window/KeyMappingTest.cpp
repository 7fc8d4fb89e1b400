/*
 * Checks how SDL key events become the PC key codes the game reads. keyForKeyDown translates one
 * press from its keycode and modifiers, and keysForText translates typed text, so a press that
 * will type a character must give nothing by itself. KeyMapper joins the two for a stream of
 * events, where the text after a press decides whether right Alt meant Alt or AltGr. keysOf plays
 * such a stream: a press, its text if it has one, and the end of the events after the last press.
 */
#include "platform/window/KeyMapping.h"

#include <gtest/gtest.h>

#include "platform/Cp437.h"
#include "platform/Keys.h"

namespace starwrest {
namespace {

TEST(KeyMapping, KeysThatTypeNoText) {
  // Each key is tried twice, because Num Lock and Caps Lock are reported as modifiers too and must
  // not change the code.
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
    EXPECT_EQ(keyForKeyDown(c.keycode, KMOD_NUM | KMOD_CAPS), c.key) << SDL_GetKeyName(c.keycode);
  }
  // Keys that type text come as text input, not as key presses.
  for (SDL_Keycode textKey : {SDLK_a, SDLK_1, SDLK_LEFTBRACKET, SDLK_SLASH, SDLK_SPACE, SDLK_LSHIFT, SDLK_KP_5}) {
    EXPECT_EQ(keyForKeyDown(textKey, KMOD_NONE), std::nullopt) << SDL_GetKeyName(textKey);
  }
}

// The cast is needed for codes above 0x7F, such as 0x8C, which a signed char cannot hold as a
// positive value.
Key pc(int scanCode) { return keys::extended(static_cast<char>(scanCode)); }

TEST(KeyMapping, ModifiersGiveThePcCodes) {
  // Where modifiers meet, Alt wins over Ctrl and Ctrl over Shift: Ctrl+Shift+F12 gives Ctrl's
  // 0x8A, right Alt+Ctrl+Z gives Alt's 0x2C. Ctrl with a letter or bracket keeps the low five bits
  // of its character, so 'a' (0x61) gives 0x01 and '[' (0x5B) gives 0x1B. Ctrl with a digit or a
  // slash gives nothing.
  const struct {
    SDL_Keycode keycode;
    Uint16 modifiers;
    std::optional<Key> key;
  } cases[] = {
      {SDLK_TAB, KMOD_LSHIFT, pc(0x0F)},        {SDLK_TAB, KMOD_LCTRL, pc(0x94)},
      {SDLK_F1, KMOD_RSHIFT, pc(0x54)},         {SDLK_F5, KMOD_LCTRL, pc(0x62)},
      {SDLK_F10, KMOD_LALT, pc(0x71)},          {SDLK_F11, KMOD_LSHIFT, pc(0x87)},
      {SDLK_F12, KMOD_RALT, pc(0x8C)},          {SDLK_F12, KMOD_LCTRL | KMOD_LSHIFT, pc(0x8A)},
      {SDLK_LEFT, KMOD_LCTRL, pc(0x73)},        {SDLK_RIGHT, KMOD_RCTRL, pc(0x74)},
      {SDLK_UP, KMOD_LSHIFT, keys::kUp},        {SDLK_HOME, KMOD_LCTRL, pc(0x77)},
      {SDLK_PAGEUP, KMOD_LCTRL, pc(0x84)},      {SDLK_DELETE, KMOD_LALT, pc(0xA3)},
      {SDLK_KP_4, KMOD_LCTRL, pc(0x73)},        // keypad with Num Lock off
      {SDLK_7, KMOD_LALT, pc(0x7E)},            {SDLK_1, KMOD_LALT | KMOD_NUM, pc(0x78)},
      {SDLK_y, KMOD_LALT, pc(0x15)},            {SDLK_y, KMOD_LALT | KMOD_LSHIFT, pc(0x15)},
      {SDLK_z, KMOD_RALT | KMOD_LCTRL, pc(0x2C)}, {SDLK_MINUS, KMOD_LALT, pc(0x82)},
      {SDLK_LEFTBRACKET, KMOD_LALT, pc(0x1A)},  {SDLK_BACKSPACE, KMOD_LALT, pc(0x0E)},
      {SDLK_ESCAPE, KMOD_LALT, pc(0x01)},
      {SDLK_q, KMOD_RALT | KMOD_MODE, std::nullopt},  // AltGr types its character
      {SDLK_7, KMOD_LCTRL, std::nullopt},       {SDLK_SPACE, KMOD_LALT, std::nullopt},
      {SDLK_a, KMOD_LCTRL, "\x01"},             {SDLK_h, KMOD_RCTRL, "\x08"},
      {SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, "\x1a"}, {SDLK_LEFTBRACKET, KMOD_LCTRL, "\x1b"},
      {SDLK_RIGHTBRACKET, KMOD_LCTRL, "\x1d"},  {SDLK_SLASH, KMOD_LCTRL, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keyForKeyDown(c.keycode, c.modifiers), c.key) << SDL_GetKeyName(c.keycode) << " " << c.modifiers;
  }
}

// What the mapper makes of key presses, each followed by the text it types
// (empty: none), in order.
struct Press {
  SDL_Keycode keycode;
  Uint16 modifiers;
  // Must not be null, as keysOf looks at its first character; use "" for a press that types
  // nothing.
  const char* text;
};

std::vector<Key> keysOf(const std::vector<Press>& presses) {
  // One mapper serves the whole list, so what a press leaves behind can affect the text and
  // presses after it.
  KeyMapper mapper;
  std::vector<Key> keys;
  const auto add = [&keys](std::vector<Key> more) { keys.insert(keys.end(), more.begin(), more.end()); };
  for (const Press& press : presses) {
    add(mapper.keyDown(press.keycode, press.modifiers));
    if (*press.text != '\0') add(mapper.text(press.text));
  }
  // A press whose meaning depends on its text may still be held when the list ends. Without this
  // call a final right Alt press that types nothing could be lost.
  if (auto key = mapper.endOfEvents()) keys.push_back(*key);
  return keys;
}

// Alt+7 then 8: the press with Alt gives its code and not its text as well.
TEST(KeyMapping, AnAltKeyTypesNoText) {
  // Passing the text on as well would give three keys here: the Alt code, "7" and "8".
  EXPECT_EQ(keysOf({{SDLK_7, KMOD_LALT, "7"}, {SDLK_8, KMOD_NONE, "8"}}), (std::vector<Key>{pc(0x7E), "8"}));
  // Alt+F1 types no text, so the mapper must not go on waiting for one to drop and swallow the "x"
  // of the next press.
  EXPECT_EQ(keysOf({{SDLK_F1, KMOD_LALT, ""}, {SDLK_x, KMOD_NONE, "x"}}), (std::vector<Key>{pc(0x68), "x"}));
  EXPECT_EQ(keysOf({{SDLK_q, KMOD_RALT | KMOD_MODE, "@"}}), std::vector<Key>{"@"});
  EXPECT_EQ(keysOf({{SDLK_c, KMOD_LCTRL, "c"}}), std::vector<Key>{"\x03"}) << "where the system types a text for Ctrl+C too";
}

// The events SDL 2.26 gives on X11 (seen under Xvfb with setxkbmap de, fr and
// us): AltGr comes as right Alt alone, and the text tells it from Alt.
TEST(KeyMapping, AltGrIsToldFromAltByTheTextItTypes) {
  const Uint16 altGr = KMOD_RALT;
  // Text that the key types without AltGr means Alt: "7", or "&" with Shift on a us layout, gives
  // 0x7E. Other text means AltGr and gives its own character, so "@" from the Q key stays "@". If
  // that character has no usable code the result is empty, not the Alt code. No text at all means
  // Alt again, and the key must come out before those of later presses.
  const struct {
    const char* what;
    std::vector<Press> presses;
    std::vector<Key> keys;
  } cases[] = {
      {"de: x, AltGr+Q, AltGr+7, :, x", {{SDLK_x, KMOD_NONE, "x"}, {SDLK_q, altGr, "@"}, {SDLK_7, altGr, "{"},
        {SDLK_PERIOD, KMOD_LSHIFT, ":"}, {SDLK_x, KMOD_NONE, "x"}}, {"x", "@", "{", ":", "x"}},
      {"de: AltGr+8, 9, 0, +, <", {{SDLK_8, altGr, "["}, {SDLK_9, altGr | KMOD_NUM, "]"}, {SDLK_0, altGr, "}"},
        {SDLK_PLUS, altGr, "~"}, {SDLK_LESS, altGr, "|"}}, {"[", "]", "}", "~", "|"}},
      {"de: AltGr+M, AltGr+2", {{SDLK_m, altGr, "\xC2\xB5"}, {SDLK_2, altGr, "\xC2\xB2"}}, {"\xE6", "\xFD"}},
      {"de: AltGr+Z types an arrow, which is no ESC", {{SDLK_z, altGr, "\xE2\x86\x90"}, {SDLK_7, KMOD_NONE, "7"}}, {"7"}},
      {"de: AltGr+Shift+7 types a glyph with no code", {{SDLK_7, altGr | KMOD_LSHIFT, "\xE2\x85\x9E"}}, {}},
      {"fr: AltGr+0", {{SDLK_0, altGr, "@"}}, {"@"}},
      {"us: right Alt+7, +Y with Caps Lock, +Shift+7", {{SDLK_7, altGr, "7"}, {SDLK_y, altGr | KMOD_CAPS, "Y"},
        {SDLK_7, altGr | KMOD_LSHIFT, "&"}}, {pc(0x7E), pc(0x15), pc(0x7E)}},
      {"left Alt with any layout", {{SDLK_7, KMOD_LALT, "7"}, {SDLK_q, KMOD_LALT, "q"}}, {pc(0x7E), pc(0x10)}},
      {"right Alt and no text (a dead key)", {{SDLK_7, altGr, ""}}, {pc(0x7E)}},
      {"right Alt and no text, then a key", {{SDLK_7, altGr, ""}, {SDLK_x, KMOD_NONE, "x"}}, {pc(0x7E), "x"}},
      {"right Alt with a key that types no text", {{SDLK_F1, altGr, ""}, {SDLK_RETURN, altGr, ""}}, {pc(0x68), pc(0x1C)}},
  };
  for (const auto& c : cases) EXPECT_EQ(keysOf(c.presses), c.keys) << c.what;
}

TEST(KeyMapping, KeypadMovesOnlyWithNumLockOff) {
  // With Num Lock on these keys type digits or the decimal point, which arrive as text; a code
  // from the press as well would count the key twice.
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
  // One text event can hold several characters and gives a key for each, in order. A character
  // without a usable code adds no key, so a result may be empty.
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
      {"\xE2\x8C\x82", {}},         // a house would be code 127
      {"x\xC2\xA3y", {"x", "\x9C", "y"}},
  };
  for (const auto& c : cases) EXPECT_EQ(keysForText(c.utf8), c.keys) << c.utf8;
}

// As in the terminal: no glyph of code page 437's control range is a control key.
TEST(KeyMapping, AGlyphOfAControlCodeIsNoKey) {
  // Runs through 0 to 31, jumps to 127 and ends at 128: the codes whose glyphs could be mistaken
  // for control keys.
  for (int code = 0; code < 128; code = code == 31 ? 127 : code + 1) {
    // The string is built with a length, since code 0 would end a C string and leave it empty.
    const std::string glyph = cp437ToUtf8(std::string(1, static_cast<char>(code)));
    // Code 0 shows as a blank, and a blank that is typed is an ordinary space.
    EXPECT_EQ(keysForText(glyph), code == 0 ? std::vector<Key>{" "} : std::vector<Key>{}) << code;
  }
}

}  // namespace
}  // namespace starwrest
