#include "platform/web/BrowserKeys.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"

namespace starwrest {
namespace {

constexpr unsigned kShift = BrowserKey::kShift;
constexpr unsigned kControl = BrowserKey::kControl;
constexpr unsigned kAlt = BrowserKey::kAlt;

Key character(char c) { return Key(1, c); }

TEST(BrowserKeys, PressesGiveThePcCodesTheWindowGives) {
  using keys::extended;
  const struct {
    BrowserKey press;
    std::optional<Key> key;
  } cases[] = {
      {{"Enter", "Enter", 0}, character(13)},
      {{"Enter", "NumpadEnter", 0}, character(13)},
      {{"Backspace", "Backspace", 0}, character(8)},
      {{"Escape", "Escape", 0}, character(27)},
      {{"Tab", "Tab", 0}, character('\t')},
      {{"Tab", "Tab", kShift}, extended(0x0F)},
      {{"ArrowUp", "ArrowUp", 0}, keys::kUp},
      {{"ArrowUp", "Numpad8", 0}, keys::kUp},
      {{"ArrowLeft", "ArrowLeft", kControl}, extended(0x73)},
      {{"Delete", "Delete", kAlt}, extended(static_cast<char>(0xA3))},
      {{"F1", "F1", 0}, extended(0x3B)},
      {{"F10", "F10", kShift}, extended(0x5D)},
      {{"F12", "F12", kAlt}, extended(static_cast<char>(0x8C))},
      {{"Enter", "Enter", kAlt}, extended(0x1C)},
      // Alt with a key of the main block: its Alt code, also shifted and
      // where the layout gives another character; never the character.
      {{"a", "KeyA", kAlt}, extended(0x1E)},
      {{"7", "Digit7", kAlt}, extended(static_cast<char>(0x7E))},
      {{"&", "Digit7", kAlt | kShift}, extended(static_cast<char>(0x7E))},
      {{"\xC2\xB6", "Digit7", kAlt}, extended(static_cast<char>(0x7E))},
      // Ctrl with a letter, [, \ or ]: the control character.
      {{"a", "KeyA", kControl}, character(1)},
      {{"H", "KeyH", kControl | kShift}, character(8)},
      {{"[", "BracketLeft", kControl}, character(27)},
      {{"1", "Digit1", kControl}, std::nullopt},
      // Typed characters through the layout, code page 437 where it has them.
      {{"y", "KeyZ", 0}, character('y')},
      {{"?", "Minus", kShift}, character('?')},
      {{"8", "Numpad8", 0}, character('8')},
      {{"\xC3\xA9", "Digit2", 0}, character(static_cast<char>(0x82))},
      {{"@", "KeyQ", BrowserKey::kAltGraph}, character('@')},
      {{"@", "KeyQ", kControl | kAlt}, character('@')},
      {{"\xE2\x82\xAC", "KeyE", BrowserKey::kAltGraph}, std::nullopt},
      // A key's value that is no well-formed UTF-8 types nothing, even where
      // an overlong form would spell a letter.
      {{"\xC1\x81", "KeyA", kShift}, std::nullopt},
      {{"\xC1\xA1", "KeyA", kControl}, std::nullopt},
      {{"\xED\xA0\x80", "KeyA", kAlt}, std::nullopt},
      // Keys that type nothing and have no PC code.
      {{"Shift", "ShiftLeft", kShift}, std::nullopt},
      {{"Dead", "BracketLeft", 0}, std::nullopt},
      {{"ContextMenu", "ContextMenu", 0}, std::nullopt},
      {{"F13", "F13", 0}, std::nullopt},
      // What the browser keeps: reloads, tabs and windows, the Meta key.
      {{"F5", "F5", 0}, std::nullopt},
      {{"r", "KeyR", kControl}, std::nullopt},
      {{"R", "KeyR", kControl | kShift}, std::nullopt},
      {{"w", "KeyW", kControl}, std::nullopt},
      {{"Tab", "Tab", kControl}, std::nullopt},
      {{"PageDown", "PageDown", kControl}, std::nullopt},
      {{"c", "KeyC", BrowserKey::kMeta}, std::nullopt},
      {{"r", "KeyR", kAlt}, extended(0x13)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keyForBrowserKey(c.press), c.key) << c.press.key << " " << c.press.code << " " << c.press.modifiers;
  }
}

}  // namespace
}  // namespace starwrest
