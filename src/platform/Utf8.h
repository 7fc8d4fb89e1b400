#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace starwrest {

// One character read from UTF-8: its code point and the bytes it takes, or
// no code point for a byte that starts no well-formed character (a stray or
// cut sequence, an overlong form, a surrogate, beyond U+10FFFF), which then
// takes that byte alone.
struct Utf8Character {
  std::optional<char32_t> code;
  std::size_t length = 1;
};

// The character that starts at `position`, which lies inside `text`.
Utf8Character decodeUtf8(std::string_view text, std::size_t position);

}  // namespace starwrest
