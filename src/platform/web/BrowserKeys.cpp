#include "platform/web/BrowserKeys.h"

#include <array>
#include <string>
#include <utility>

#include "platform/Cp437.h"
#include "platform/Keys.h"
#include "platform/Utf8.h"

namespace starwrest {

namespace {

using keys::KeyName;
using keys::Modifier;

constexpr std::array<std::pair<std::string_view, KeyName>, 11> kNamedKeys = {{
    {"ArrowUp", KeyName::Up},
    {"ArrowDown", KeyName::Down},
    {"ArrowLeft", KeyName::Left},
    {"ArrowRight", KeyName::Right},
    {"Home", KeyName::Home},
    {"End", KeyName::End},
    {"PageUp", KeyName::PageUp},
    {"PageDown", KeyName::PageDown},
    {"Insert", KeyName::Insert},
    {"Delete", KeyName::Delete},
    {"Tab", KeyName::Tab},
}};

// The keys whose PC code depends on the modifier held.
std::optional<KeyName> nameOf(std::string_view key) {
  for (const auto& [name, keyName] : kNamedKeys) {
    if (key == name) return keyName;
  }
  for (int number = 1; number <= 12; ++number) {
    if (key == "F" + std::to_string(number)) return keys::functionKeyName(number);
  }
  return std::nullopt;
}

// AltGr, which types characters on many keyboards, is no Alt; some systems
// report it as Ctrl and Alt together.
Modifier heldModifier(unsigned modifiers) {
  const bool altGraph = (modifiers & BrowserKey::kAltGraph) != 0 ||
                        (modifiers & (BrowserKey::kAlt | BrowserKey::kControl)) == (BrowserKey::kAlt | BrowserKey::kControl);
  if (altGraph) return Modifier::None;
  if ((modifiers & BrowserKey::kAlt) != 0) return Modifier::Alt;
  if ((modifiers & BrowserKey::kControl) != 0) return Modifier::Control;
  if ((modifiers & BrowserKey::kShift) != 0) return Modifier::Shift;
  return Modifier::None;
}

// The reloads, closing, opening and switching tabs and windows.
bool keptByBrowser(const BrowserKey& press, Modifier modifier) {
  if ((press.modifiers & BrowserKey::kMeta) != 0) return true;
  if (press.key == "F5") return modifier == Modifier::None || modifier == Modifier::Shift || modifier == Modifier::Control;
  if (modifier != Modifier::Control) return false;
  if (press.key == "Tab" || press.key == "PageUp" || press.key == "PageDown") return true;
  return press.key.size() == 1 && std::string_view("rRwWtTnNqQ").find(press.key[0]) != std::string_view::npos;
}

// One Unicode character from UTF-8, or nothing when the text is not exactly
// one well-formed character.
std::optional<char32_t> singleCharacter(std::string_view utf8) {
  if (utf8.empty()) return std::nullopt;
  const Utf8Character read = decodeUtf8(utf8, 0);
  if (read.length != utf8.size()) return std::nullopt;
  return read.code;
}

// The unshifted US character of a key of the main block, from its physical
// code, for a layout whose Alt combination gives no such character.
std::optional<char32_t> mainBlockCharacter(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key")) return static_cast<char32_t>(code[3] - 'A' + 'a');
  if (code.size() == 6 && code.starts_with("Digit")) return static_cast<char32_t>(code[5]);
  constexpr std::array<std::pair<std::string_view, char>, 11> kPunctuation = {{
      {"Minus", '-'}, {"Equal", '='}, {"BracketLeft", '['}, {"BracketRight", ']'}, {"Semicolon", ';'},
      {"Quote", '\''}, {"Backquote", '`'}, {"Backslash", '\\'}, {"Comma", ','}, {"Period", '.'}, {"Slash", '/'},
  }};
  for (const auto& [name, character] : kPunctuation) {
    if (code == name) return static_cast<char32_t>(character);
  }
  return std::nullopt;
}

// Ctrl with a letter, [, \ or ] gives the control character of the PC
// keyboard (Ctrl+A is 1, Ctrl+[ is ESC), as a terminal sends it.
std::optional<Key> controlCharacter(char32_t character) {
  if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
  if (character >= 'a' && character <= 'z') return Key(1, static_cast<char>(character - 'a' + 1));
  if (character >= '[' && character <= ']') return Key(1, static_cast<char>(character - '[' + keys::kEscape));
  return std::nullopt;
}

std::optional<Key> typedCharacter(char32_t character) {
  if (const auto code = unicodeToCp437(character); code && *code >= 32) return Key(1, static_cast<char>(*code));
  return std::nullopt;
}

}  // namespace

std::optional<Key> keyForBrowserKey(const BrowserKey& press) {
  const Modifier modifier = heldModifier(press.modifiers);
  if (keptByBrowser(press, modifier)) return std::nullopt;
  char character = 0;
  if (press.key == "Enter") character = keys::kReturn;
  if (press.key == "Backspace") character = keys::kBackspace;
  if (press.key == "Escape") character = keys::kEscape;
  if (character != 0) return modifier == Modifier::Alt ? keys::altKey(static_cast<char32_t>(character)) : Key(1, character);
  if (const auto name = nameOf(press.key)) return keys::pcKey(*name, modifier);
  const auto typed = singleCharacter(press.key);
  if (!typed) return std::nullopt;
  if (modifier == Modifier::Alt) {
    if (const auto alt = keys::altKey(*typed)) return alt;
    if (const auto physical = mainBlockCharacter(press.code)) return keys::altKey(*physical);
    return typedCharacter(*typed);
  }
  if (modifier == Modifier::Control) return controlCharacter(*typed);
  return typedCharacter(*typed);
}

}  // namespace starwrest
