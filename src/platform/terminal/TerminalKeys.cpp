#include "platform/terminal/TerminalKeys.h"

#include <algorithm>
#include <vector>

#include "platform/Keys.h"

namespace starwrest {

namespace {

using keys::KeyName;
using keys::Modifier;

// Sequences longer than this are no key any terminal sends.
constexpr std::size_t kLongestSequence = 16;

// The number of the Menu key in the form CSI n ~, and of a key reported by
// its character (CSI 27 ; modifier ; code ~).
constexpr int kMenuNumber = 29;
constexpr int kOtherKeyNumber = 27;

// A key that the PC gave nothing for: nothing.
using Decoded = std::optional<Key>;

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

// What the terminal sends for the mouse once asked for it: CSI M and three
// characters (X10), CSI < ... M or m (SGR), CSI ... M (rxvt's form).
bool isMouseReport(std::u32string_view body) {
  return body.starts_with('M') || body.starts_with('<') || body.back() == 'M';
}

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

// rxvt sends Shift with F3..F10 as the VT220's F13..F20 (CSI 25 ~ to CSI 34 ~,
// skipping 27 and 30). With F1 and F2 it sends what F11 and F12 send, and with
// F6 what the Menu key sends, so those three cannot be told apart.
std::optional<KeyName> rxvtShiftedKeyOfNumber(int number) {
  switch (number) {
    case 25: case 26: return keys::functionKeyName(number - 22);
    case 28: return keys::functionKeyName(5);
    case 31: case 32: case 33: case 34: return keys::functionKeyName(number - 24);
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

// The keys of the VT220 form CSI n ~ and of rxvt's CSI n ^ (Ctrl), CSI n $
// (Shift) and CSI n @ (Ctrl and Shift), with the modifier the form names.
Decoded keyOfNumberForm(int number, Modifier modifier, bool alt) {
  if (number == kMenuNumber) return std::nullopt;
  if (const auto shifted = rxvtShiftedKeyOfNumber(number)) {
    return named(shifted, modifier == Modifier::None ? Modifier::Shift : modifier, alt);
  }
  return named(keyOfNumber(number), modifier, alt);
}

// The numbers of a parameter text in which a number may carry sub-numbers
// after colons ("97:65;2"), each number as a list; empty numbers count as 0.
std::optional<std::vector<std::vector<int>>> fieldsOf(std::u32string_view text) {
  std::vector<std::vector<int>> fields(1, std::vector<int>(1, 0));
  for (const char32_t c : text) {
    if (c == ';') {
      fields.emplace_back(1, 0);
    } else if (c == ':') {
      fields.back().push_back(0);
    } else if (isDigit(c) && fields.back().back() < 0x110000) {
      fields.back().back() = fields.back().back() * 10 + static_cast<int>(c - '0');
    } else {
      return std::nullopt;
    }
  }
  return fields;
}

// The keys of the keypad and the keys the PC had no code for, as kitty's
// keyboard protocol numbers them.
Decoded kittyFunctionalKey(int code, Modifier modifier) {
  constexpr int kKeypad0 = 57399;
  if (code >= kKeypad0 && code <= kKeypad0 + 9) return Key(1, static_cast<char>('0' + code - kKeypad0));
  switch (code - kKeypad0) {
    case 10: return Key(".");
    case 11: return Key("/");
    case 12: return Key("*");
    case 13: return Key("-");
    case 14: return Key("+");
    case 15: return Key(1, keys::kReturn);
    case 18: return keys::pcKey(KeyName::Left, modifier);
    case 19: return keys::pcKey(KeyName::Right, modifier);
    case 20: return keys::pcKey(KeyName::Up, modifier);
    case 21: return keys::pcKey(KeyName::Down, modifier);
    case 22: return keys::pcKey(KeyName::PageUp, modifier);
    case 23: return keys::pcKey(KeyName::PageDown, modifier);
    case 24: return keys::pcKey(KeyName::Home, modifier);
    case 25: return keys::pcKey(KeyName::End, modifier);
    case 26: return keys::pcKey(KeyName::Insert, modifier);
    case 27: return keys::pcKey(KeyName::Delete, modifier);
    default: return std::nullopt;  // Print, Pause, Menu, keypad 5, the locks, media keys
  }
}

// A key reported by its character and modifiers: xterm's modifyOtherKeys
// (CSI 27 ; modifier ; code ~, or CSI code ; modifier u with formatOtherKeys),
// the same forms from tmux's extended keys, and kitty's keyboard protocol
// (CSI code[:shifted[:base]] [; modifier[:event] [; text]] u). xterm names the
// character as Shift makes it; kitty names the unshifted one and the shifted
// one after a colon, and Caps Lock among the modifiers. A key's release
// (kitty's event 3) gives nothing.
Decoded keyOfReport(const std::vector<int>& key, const std::vector<int>& modifiers, bool alt) {
  constexpr int kRelease = 3;
  constexpr int kCapsLock = 64;
  if (modifiers.size() > 1 && modifiers[1] == kRelease) return std::nullopt;
  const int parameter = std::max(modifiers.front(), 1);
  Modifier modifier = alt ? Modifier::Alt : modifierOf(parameter);
  int code = key.front();
  if (modifier == Modifier::Shift && key.size() > 1 && key[1] > 0) code = key[1];
  if (((parameter - 1) & kCapsLock) != 0 && code >= 'a' && code <= 'z') {
    if (modifier == Modifier::None) modifier = Modifier::Shift;
    else if (modifier == Modifier::Shift) modifier = Modifier::None;
  }
  constexpr int kPrivateUse = 0xE000;
  constexpr int kPrivateUseEnd = 0xF8FF;
  if (code >= kPrivateUse && code <= kPrivateUseEnd) return kittyFunctionalKey(code, modifier);
  return keys::mainBlockKey(static_cast<char32_t>(code), modifier);
}

// CSI: ESC [ parameters final.
Decoded keyOfControlSequence(std::u32string_view body, bool alt) {
  if (body.size() == 2 && body[0] == '[' && body[1] >= 'A' && body[1] <= 'E') {
    return named(keys::functionKeyName(static_cast<int>(body[1] - 'A') + 1), Modifier::None, alt);  // Linux console
  }
  const char32_t final = body.back();
  const std::u32string_view text = body.substr(0, body.size() - 1);
  if (isMouseReport(body)) return std::nullopt;
  if (final == 'u') {
    const auto fields = fieldsOf(text);
    if (!fields) return keys::kUnknown;
    return keyOfReport(fields->front(), fields->size() > 1 ? (*fields)[1] : std::vector<int>{1}, alt);
  }
  const auto parameters = parametersOf(text);
  if (!parameters) return keys::kUnknown;
  const Modifier modifier = parameters->size() > 1 ? modifierOf((*parameters)[1]) : Modifier::None;
  if (final == '~' && parameters->size() == 3 && parameters->front() == kOtherKeyNumber) {
    return keyOfReport({(*parameters)[2]}, {(*parameters)[1]}, alt);
  }
  switch (final) {
    case '~': return keyOfNumberForm(parameters->front(), modifier, alt);
    case '^': return keyOfNumberForm(parameters->front(), Modifier::Control, alt);
    case '$': return keyOfNumberForm(parameters->front(), Modifier::Shift, alt);
    case '@': return keyOfNumberForm(parameters->front(), Modifier::Control, alt);
    case 'E':  // keypad 5 with Num Lock off (xterm)
    case 'G': return std::nullopt;  // the same from the Linux console
    case 'Z': return named(KeyName::Tab, modifier == Modifier::None ? Modifier::Shift : modifier, alt);
    case 'a': return named(KeyName::Up, Modifier::Shift, alt);  // rxvt's Shift with the cursor keys
    case 'b': return named(KeyName::Down, Modifier::Shift, alt);
    case 'c': return named(KeyName::Right, Modifier::Shift, alt);
    case 'd': return named(KeyName::Left, Modifier::Shift, alt);
    default: return named(keyOfLetter(final), modifier, alt);
  }
}

// SS3: ESC O, an optional modifier, final.
Decoded keyOfSingleShift(std::u32string_view body, bool alt) {
  const char32_t final = body.back();
  const auto parameters = parametersOf(body.substr(0, body.size() - 1));
  if (!parameters || parameters->size() > 1) return keys::kUnknown;
  const Modifier modifier = body.size() > 1 ? modifierOf(parameters->front()) : Modifier::None;
  if (const auto shown = keypadCharacter(final)) return alt ? keys::kUnknown : Key(1, *shown);
  switch (final) {
    case 'E': return std::nullopt;  // keypad 5 with Num Lock off, in application mode
    case 'a': return named(KeyName::Up, Modifier::Control, alt);  // rxvt's Ctrl with the cursor keys
    case 'b': return named(KeyName::Down, Modifier::Control, alt);
    case 'c': return named(KeyName::Right, Modifier::Control, alt);
    case 'd': return named(KeyName::Left, Modifier::Control, alt);
    default: return named(keyOfLetter(final), modifier, alt);
  }
}

Decoded keyOfSequence(std::u32string_view rest, bool alt) {
  if (rest.empty()) return Key(1, keys::kEscape);
  if (rest.size() > 1 && rest[0] == '[') return keyOfControlSequence(rest.substr(1), alt);
  if (rest.size() > 1 && rest[0] == 'O') return keyOfSingleShift(rest.substr(1), alt);
  if (alt) return keys::kUnknown;
  if (rest[0] == keys::kEscape) return keyOfSequence(rest.substr(1), true);
  if (rest.size() == 1) return keys::altKey(rest[0]).value_or(keys::kUnknown);
  return keys::kUnknown;
}

using Length = std::optional<std::size_t>;

// A length counted after the character that introduces it ([ or O), with it.
Length withIntroducer(Length body) { return body ? Length(*body + 1) : body; }

bool endsControlSequence(char32_t c) { return (c >= 0x40 && c <= 0x7E) || c == '$' || c < 0x20 || c > 0x7E; }

// The characters after ESC [ up to the final one.
Length controlSequenceLength(std::u32string_view body) {
  if (body.starts_with('[')) return body.size() >= 2 ? Length(2) : std::nullopt;  // the Linux console's F1..F5
  if (body.starts_with('M')) return body.size() >= 4 ? Length(4) : std::nullopt;  // a mouse report of X10's form
  const auto final = std::find_if(body.begin(), body.end(), endsControlSequence);
  if (final == body.end()) return std::nullopt;
  return static_cast<std::size_t>(final - body.begin()) + 1;
}

// The characters after ESC O: an optional modifier and the final one.
Length singleShiftLength(std::u32string_view body) {
  const auto final = std::find_if_not(body.begin(), body.end(), isDigit);
  if (final == body.end()) return std::nullopt;
  return static_cast<std::size_t>(final - body.begin()) + 1;
}

Length sequenceLength(std::u32string_view afterEscape);

// After ESC ESC: with a control sequence or single shift following, Alt with
// its key; with anything else the first ESC is a key of its own and the
// second starts the next.
Length lengthAfterSecondEscape(std::u32string_view rest) {
  if (rest.empty()) return std::nullopt;
  if (rest[0] != '[' && rest[0] != 'O') return 0;
  return withIntroducer(sequenceLength(rest));
}

Length sequenceLength(std::u32string_view afterEscape) {
  if (afterEscape.empty()) return std::nullopt;
  switch (afterEscape[0]) {
    case '[': return withIntroducer(controlSequenceLength(afterEscape.substr(1)));
    case 'O': return withIntroducer(singleShiftLength(afterEscape.substr(1)));
    case keys::kEscape: return lengthAfterSecondEscape(afterEscape.substr(1));
    default: return 1;
  }
}

}  // namespace

std::optional<Key> pcKeyFromCharacter(char32_t character) {
  if (character == '\r' || character == '\n') return Key(1, keys::kReturn);
  if (character == 8 || character == 127) return Key(1, keys::kBackspace);
  if (character == 0) return std::nullopt;  // would read as the start of an extended key
  if (character < 127) return Key(1, static_cast<char>(character));
  return keys::typedKey(character);
}

std::optional<std::size_t> escapeSequenceLength(std::u32string_view afterEscape, bool paused) {
  const std::u32string_view longest = afterEscape.substr(0, kLongestSequence);
  if (const Length length = sequenceLength(longest)) return length;
  if (longest.size() == kLongestSequence) return kLongestSequence;
  if (!paused) return std::nullopt;
  // Cut short after ESC ESC, the first ESC is a key of its own.
  return longest.starts_with(keys::kEscape) ? 0 : longest.size();
}

std::optional<Key> pcKeyFromEscapeSequence(std::u32string_view afterEscape) { return keyOfSequence(afterEscape, false); }

void TerminalInput::add(char32_t character) {
  pending_.push_back(character);
  paused_ = false;
}

bool TerminalInput::waiting() const {
  const std::u32string_view input = pending_;
  return input.starts_with(keys::kEscape) && !escapeSequenceLength(input.substr(1), paused_);
}

std::optional<Key> TerminalInput::take() {
  while (!pending_.empty()) {
    const std::u32string_view input = pending_;
    if (input[0] != keys::kEscape) {
      const auto key = pcKeyFromCharacter(input[0]);
      pending_.erase(0, 1);
      if (key) return key;
      continue;
    }
    const auto length = escapeSequenceLength(input.substr(1), paused_);
    if (!length) return std::nullopt;
    const auto key = pcKeyFromEscapeSequence(input.substr(1, *length));
    pending_.erase(0, 1 + *length);
    if (key) return key;
  }
  return std::nullopt;
}

}  // namespace starwrest
