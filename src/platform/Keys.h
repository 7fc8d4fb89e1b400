#pragma once

#include <optional>
#include <string>

#include "platform/Frontend.h"

namespace starwrest::keys {

constexpr char kBackspace = 8;
constexpr char kReturn = 13;
constexpr char kEscape = 27;

// An extended key: character 0 followed by the scan code.
inline Key extended(char scanCode) { return Key{'\0', scanCode}; }

inline bool isExtended(const Key& key) { return key.size() == 2 && key[0] == '\0'; }

// A key the PC has no code for: an extended key with no scan code. It counts
// as one key where any key does and fits nowhere else.
inline const Key kUnknown = extended('\0');

// The modifier held with a key, as the PC tells them apart; with several held,
// Alt counts before Ctrl and Ctrl before Shift.
enum class Modifier { None, Shift, Control, Alt };

// The keys whose PC code depends on the modifier held with them.
enum class KeyName { Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete, Tab, F1 };

// Function key n (1..12) as a KeyName.
inline KeyName functionKeyName(int number) { return static_cast<KeyName>(static_cast<int>(KeyName::F1) + number - 1); }

// The PC code of a key held with a modifier: TAB alone is character 9, every
// other combination an extended key (Shift leaves the cursor keys as they are).
Key pcKey(KeyName name, Modifier modifier);

// The PC code of Alt held with a key of the main block that types a character
// (either case, shifted or not: Alt+A, Alt+7, Alt+[), or with BACKSPACE, TAB,
// RETURN or ESC; nothing for other characters.
std::optional<Key> altKey(char32_t character);

// The key a typed (or pasted) character gives: its code page 437 code when
// that is a printable one. A character with no code, or whose code is a
// control code (the glyphs code page 437 shows at 1..31 and 127, such as the
// arrow at ESC), gives nothing: on the PC those codes came only from their
// own keys (RETURN, BACKSPACE, TAB, ESC, Ctrl with a letter).
std::optional<Key> typedKey(char32_t character);

// Ctrl with a letter (either case), [, \ or ]: its control character, as the
// PC keyboard gives it (Ctrl+A is 1, Ctrl+[ is ESC); nothing for other keys.
std::optional<Key> controlKey(char32_t character);

// A key of the main block, named by the character it types unshifted (or, with
// Shift, either), held with a modifier: RETURN, BACKSPACE (8 or 127) and ESC
// are themselves but with Alt; TAB as pcKey says; Alt with another key its Alt
// code, Ctrl its control character; Shift makes a letter a capital.
std::optional<Key> mainBlockKey(char32_t character, Modifier modifier);

inline const Key kUp = pcKey(KeyName::Up, Modifier::None);
inline const Key kDown = pcKey(KeyName::Down, Modifier::None);
inline const Key kLeft = pcKey(KeyName::Left, Modifier::None);
inline const Key kRight = pcKey(KeyName::Right, Modifier::None);
inline const Key kHome = pcKey(KeyName::Home, Modifier::None);
inline const Key kEnd = pcKey(KeyName::End, Modifier::None);
inline const Key kPageUp = pcKey(KeyName::PageUp, Modifier::None);
inline const Key kPageDown = pcKey(KeyName::PageDown, Modifier::None);
inline const Key kInsert = pcKey(KeyName::Insert, Modifier::None);
inline const Key kDelete = pcKey(KeyName::Delete, Modifier::None);

// Function key n (1..12) alone.
inline Key functionKey(int number) { return pcKey(functionKeyName(number), Modifier::None); }

}  // namespace starwrest::keys
