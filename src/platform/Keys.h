#pragma once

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

}  // namespace starwrest::keys
