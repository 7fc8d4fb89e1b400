#include "platform/terminal/TerminalKeys.h"

#include <vector>

#include "platform/Cp437.h"
#include "platform/Keys.h"

namespace starwrest {

namespace {

using keys::KeyName;
using keys::Modifier;

// Sequences longer than this are no key any terminal sends.
constexpr std::size_t kLongestSequence = 16;

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

// The modifier that xterm's parameter (1 + Shift 1, Alt 2, Ctrl 4, Meta 8) names.
Modifier modifierOf(int parameter) {
  const int bits = parameter - 1;
  if ((bits & (2 | 8)) != 0) return Modifier::Alt;
  if ((bits & 4) != 0) return Modifier::Control;
  if ((bits & 1) != 0) return Modifier::Shift;
  return Modifier::None;
}

// The numbers of a parameter text such as "1;5"; an empty one counts as 1.
// Nothing when it holds anything but digits and semicolons.
std::optional<std::vector<int>> parametersOf(std::u32string_view text) {
  std::vector<int> numbers(1, 0);
  bool digits = false;
  for (const char32_t c : text) {
    if (c == ';') {
      if (!digits) numbers.back() = 1;
      numbers.push_back(0);
      digits = false;
    } else if (isDigit(c) && numbers.back() < 1000) {
      numbers.back() = numbers.back() * 10 + static_cast<int>(c - '0');
      digits = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) numbers.back() = 1;
  return numbers;
}

// The keys named by a final letter: cursor keys (CSI or SS3), F1..F4.
std::optional<KeyName> keyOfLetter(char32_t letter) {
  switch (letter) {
    case 'A': return KeyName::Up;
    case 'B': return KeyName::Down;
    case 'C': return KeyName::Right;
    case 'D': return KeyName::Left;
    case 'H': return KeyName::Home;
    case 'F': return KeyName::End;
    case 'P': return keys::functionKeyName(1);
    case 'Q': return keys::functionKeyName(2);
    case 'R': return keys::functionKeyName(3);
    case 'S': return keys::functionKeyName(4);
    default: return std::nullopt;
  }
}

// The keys of the VT220 form CSI n ~ (and rxvt's CSI n ^ and CSI n $).
std::optional<KeyName> keyOfNumber(int number) {
  switch (number) {
    case 1:
    case 7: return KeyName::Home;
    case 2: return KeyName::Insert;
    case 3: return KeyName::Delete;
    case 4:
    case 8: return KeyName::End;
    case 5: return KeyName::PageUp;
    case 6: return KeyName::PageDown;
    case 11: case 12: case 13: case 14: case 15: return keys::functionKeyName(number - 10);
    case 17: case 18: case 19: case 20: case 21: return keys::functionKeyName(number - 11);
    case 23: case 24: return keys::functionKeyName(number - 12);
    default: return std::nullopt;
  }
}

// The keypad in application mode (SS3 p..y and the rest) as the characters
// its keys show.
std::optional<char> keypadCharacter(char32_t final) {
  if (final >= 'p' && final <= 'y') return static_cast<char>('0' + (final - 'p'));
  switch (final) {
    case 'n': return '.';
    case 'M': return keys::kReturn;
    case 'k': return '+';
    case 'm': return '-';
    case 'j': return '*';
    case 'o': return '/';
    default: return std::nullopt;
  }
}

// Alt, when the sequence came after one more ESC, counts before what the
// sequence says.
Key named(std::optional<KeyName> name, Modifier modifier, bool alt) {
  if (!name) return keys::kUnknown;
  return keys::pcKey(*name, alt ? Modifier::Alt : modifier);
}

// CSI: ESC [ parameters final.
Key keyOfControlSequence(std::u32string_view body, bool alt) {
  if (body.size() == 2 && body[0] == '[' && body[1] >= 'A' && body[1] <= 'E') {
    return named(keys::functionKeyName(static_cast<int>(body[1] - 'A') + 1), Modifier::None, alt);  // Linux console
  }
  const char32_t final = body.back();
  const auto parameters = parametersOf(body.substr(0, body.size() - 1));
  if (!parameters) return keys::kUnknown;
  const Modifier modifier = parameters->size() > 1 ? modifierOf((*parameters)[1]) : Modifier::None;
  switch (final) {
    case '~': return named(keyOfNumber(parameters->front()), modifier, alt);
    case '^': return named(keyOfNumber(parameters->front()), Modifier::Control, alt);
    case '$': return named(keyOfNumber(parameters->front()), Modifier::Shift, alt);
    case 'Z': return named(KeyName::Tab, modifier == Modifier::None ? Modifier::Shift : modifier, alt);
    case 'a': return named(KeyName::Up, Modifier::Shift, alt);  // rxvt's Shift with the cursor keys
    case 'b': return named(KeyName::Down, Modifier::Shift, alt);
    case 'c': return named(KeyName::Right, Modifier::Shift, alt);
    case 'd': return named(KeyName::Left, Modifier::Shift, alt);
    default: return named(keyOfLetter(final), modifier, alt);
  }
}

// SS3: ESC O, an optional modifier, final.
Key keyOfSingleShift(std::u32string_view body, bool alt) {
  const char32_t final = body.back();
  const auto parameters = parametersOf(body.substr(0, body.size() - 1));
  if (!parameters || parameters->size() > 1) return keys::kUnknown;
  const Modifier modifier = body.size() > 1 ? modifierOf(parameters->front()) : Modifier::None;
  if (const auto shown = keypadCharacter(final)) return alt ? keys::kUnknown : Key(1, *shown);
  switch (final) {
    case 'a': return named(KeyName::Up, Modifier::Control, alt);  // rxvt's Ctrl with the cursor keys
    case 'b': return named(KeyName::Down, Modifier::Control, alt);
    case 'c': return named(KeyName::Right, Modifier::Control, alt);
    case 'd': return named(KeyName::Left, Modifier::Control, alt);
    default: return named(keyOfLetter(final), modifier, alt);
  }
}

Key keyOfSequence(std::u32string_view rest, bool alt) {
  if (rest.empty()) return alt ? *keys::altKey(keys::kEscape) : Key(1, keys::kEscape);
  if (rest.size() > 1 && rest[0] == '[') return keyOfControlSequence(rest.substr(1), alt);
  if (rest.size() > 1 && rest[0] == 'O') return keyOfSingleShift(rest.substr(1), alt);
  if (rest[0] == keys::kEscape && !alt) return keyOfSequence(rest.substr(1), true);
  if (rest.size() == 1 && !alt) return keys::altKey(rest[0]).value_or(keys::kUnknown);
  return keys::kUnknown;
}

bool controlSequenceComplete(std::u32string_view body) {
  if (body.empty()) return false;
  if (body[0] == '[') return body.size() >= 2;  // the Linux console's F1..F5
  const char32_t last = body.back();
  return (last >= 0x40 && last <= 0x7E) || last == '$' || last < 0x20 || last > 0x7E;
}

bool singleShiftComplete(std::u32string_view body) { return !body.empty() && !isDigit(body.back()); }

}  // namespace

std::optional<Key> pcKeyFromCharacter(char32_t character) {
  if (character == '\r' || character == '\n') return Key(1, keys::kReturn);
  if (character == 8 || character == 127) return Key(1, keys::kBackspace);
  if (character == 0) return std::nullopt;  // would read as the start of an extended key
  if (character < 127) return Key(1, static_cast<char>(character));
  const auto code = unicodeToCp437(character);
  if (!code) return std::nullopt;
  return Key(1, static_cast<char>(*code));
}

bool escapeSequenceComplete(std::u32string_view afterEscape) {
  if (afterEscape.size() >= kLongestSequence) return true;
  if (afterEscape.empty()) return false;
  if (afterEscape[0] == keys::kEscape) return escapeSequenceComplete(afterEscape.substr(1));
  if (afterEscape[0] == '[') return controlSequenceComplete(afterEscape.substr(1));
  if (afterEscape[0] == 'O') return singleShiftComplete(afterEscape.substr(1));
  return true;
}

Key pcKeyFromEscapeSequence(std::u32string_view afterEscape) { return keyOfSequence(afterEscape, false); }

}  // namespace starwrest
