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

inline bool isExtended(const Key& key) { return key.size() == 2 && key[0] == '\0'; }

}  // namespace starwrest::keys
