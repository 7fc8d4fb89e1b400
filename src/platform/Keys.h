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

inline const Key kUp = extended('H');
inline const Key kDown = extended('P');
inline const Key kLeft = extended('K');
inline const Key kRight = extended('M');
inline const Key kHome = extended('G');
inline const Key kEnd = extended('O');
inline const Key kPageUp = extended('I');
inline const Key kPageDown = extended('Q');
inline const Key kInsert = extended('R');
inline const Key kDelete = extended('S');

// F1..F10 carry the scan codes 59..68.
inline Key functionKey(int number) { return extended(static_cast<char>(58 + number)); }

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

}  // namespace starwrest::keys
