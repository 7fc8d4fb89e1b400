/*
 * Turns named keys, typed characters and modifiers into the one- or two-character keys the game
 * reads. mainBlockKey dispatches: it settles Tab, Return, Escape and Backspace first, then passes
 * the character to altKey, controlKey or typedKey according to the modifier. pcKey and altKey work
 * from the scan code tables below, while typedKey goes through code page 437.
 */
#include "platform/Keys.h"

#include <array>
#include <string_view>

#include "platform/Cp437.h"

namespace starwrest::keys {

namespace {

// Scan codes by modifier: none, Shift, Ctrl, Alt.
using ScanCodes = std::array<unsigned char, 4>;

// The rows must keep the order of KeyName from Up to Tab, since pcKey uses the enum value as the
// index.
constexpr ScanCodes kCursorKeys[] = {
    {0x48, 0x48, 0x8D, 0x98},  // Up
    {0x50, 0x50, 0x91, 0xA0},  // Down
    {0x4B, 0x4B, 0x73, 0x9B},  // Left
    {0x4D, 0x4D, 0x74, 0x9D},  // Right
    {0x47, 0x47, 0x77, 0x97},  // Home
    {0x4F, 0x4F, 0x75, 0x9F},  // End
    {0x49, 0x49, 0x84, 0x99},  // Page Up
    {0x51, 0x51, 0x76, 0xA1},  // Page Down
    {0x52, 0x52, 0x92, 0xA2},  // Insert
    {0x53, 0x53, 0x93, 0xA3},  // Delete
    {0x09, 0x0F, 0x94, 0xA5},  // Tab (alone it is a character)
};

// F1 to F10 count up from one base per modifier, so Shift+F3 is 0x54 + 2 = 0x56; F11 and F12 lie
// outside those runs.
ScanCodes functionKeyCodes(int number) {
  if (number == 11) return {0x85, 0x87, 0x89, 0x8B};
  if (number == 12) return {0x86, 0x88, 0x8A, 0x8C};
  const auto offset = static_cast<unsigned char>(number - 1);
  return {static_cast<unsigned char>(0x3B + offset), static_cast<unsigned char>(0x54 + offset),
          static_cast<unsigned char>(0x5E + offset), static_cast<unsigned char>(0x68 + offset)};
}

// The main block of the US keyboard in rows of consecutive scan codes, each
// key unshifted and shifted.
struct KeyRow {
  unsigned char firstScanCode;
  std::string_view unshifted;
  std::string_view shifted;
};

constexpr KeyRow kMainBlock[] = {
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {0x78, "1234567890-=", "!@#$%^&*()_+"},
};

}  // namespace

Key pcKey(KeyName name, Modifier modifier) {
  const auto index = static_cast<int>(name);
  const int f1 = static_cast<int>(KeyName::F1);
  const ScanCodes codes = index >= f1 ? functionKeyCodes(index - f1 + 1) : kCursorKeys[index];
  if (name == KeyName::Tab && modifier == Modifier::None) return Key(1, '\t');
  return extended(static_cast<char>(codes[static_cast<std::size_t>(modifier)]));
}

std::optional<Key> altKey(char32_t character) {
  switch (character) {
    case kBackspace:
    case 127: return extended(0x0E);
    case '\t': return pcKey(KeyName::Tab, Modifier::Alt);
    case kReturn: return extended(0x1C);
    case kEscape: return extended(0x01);
    default: break;
  }
  // Guards the narrowing to char: U+0141 would otherwise be cut to 0x41 and pass for A.
  if (character >= 128) return std::nullopt;
  const char c = static_cast<char>(character);
  for (const KeyRow& row : kMainBlock) {
    for (const std::string_view keys : {row.unshifted, row.shifted}) {
      if (const auto at = keys.find(c); at != std::string_view::npos) {
        // The position in the row is the offset from its first code: d stands at 2 in the second
        // row, so Alt+D gives 0x1E + 2 = 0x20.
        return extended(static_cast<char>(row.firstScanCode + at));
      }
    }
  }
  return std::nullopt;
}

std::optional<Key> typedKey(char32_t character) {
  const auto code = unicodeToCp437(character);
  if (!code || *code < ' ' || *code == 127) return std::nullopt;
  return Key(1, static_cast<char>(*code));
}

std::optional<Key> controlKey(char32_t character) {
  if (character >= 'a' && character <= 'z') return Key(1, static_cast<char>(character - 'a' + 1));
  if (character >= 'A' && character <= ']') return Key(1, static_cast<char>(character - 'A' + 1));
  return std::nullopt;
}

std::optional<Key> mainBlockKey(char32_t character, Modifier modifier) {
  switch (character) {
    case '\t': return pcKey(KeyName::Tab, modifier);
    case kReturn:
    case kEscape:
    case kBackspace:
    case 127:
      if (modifier == Modifier::Alt) return altKey(character);
      return Key(1, character == 127 ? kBackspace : static_cast<char>(character));
    default: break;
  }
  switch (modifier) {
    case Modifier::Alt: return altKey(character);
    case Modifier::Control: return controlKey(character);
    case Modifier::Shift:
      // Only letters are changed here; a digit or sign must arrive as already shifted, because
      // Shift with 1 gives 1 and not an exclamation mark.
      if (character >= 'a' && character <= 'z') return typedKey(character - 'a' + 'A');
      return typedKey(character);
    case Modifier::None: return typedKey(character);
  }
  return std::nullopt;
}

}  // namespace starwrest::keys
