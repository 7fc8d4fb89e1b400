#include "platform/ShellWords.h"

#include <algorithm>
#include <cstdio>

#include "platform/Utf8.h"

namespace starwrest {

namespace {

bool isPlain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("%+,-./:=@_").find(static_cast<char>(c)) != std::string_view::npos;
}

// C0 and C1 controls, which a terminal acts on rather than shows.
bool isControl(char32_t c) { return c < 32 || (c >= 127 && c <= 0x9F); }

// The length of the character that `text` starts with, or 0 where it is none
// a terminal shows as it is: a control character (C0 or C1), or bytes that
// are no UTF-8 (a stray or cut sequence, an overlong form, a surrogate), which
// a terminal shows as a replacement character that copies as something else.
std::size_t shownLength(std::string_view text) {
  const Utf8Character read = decodeUtf8(text, 0);
  return read.code && !isControl(*read.code) ? read.length : 0;
}

bool allShown(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = shownLength(text.substr(i));
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string escaped(std::string_view text) {
  std::string word = "$'";
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const std::size_t length = shownLength(text.substr(i));
    if (c == '\n') {
      word += "\\n";
    } else if (c == '\t') {
      word += "\\t";
    } else if (length == 0) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
      word += hex;
    } else if (c == '\'' || c == '\\') {
      word += '\\';
      word += c;
    } else {
      word += text.substr(i, length);
      i += length;
      continue;
    }
    ++i;
  }
  return word + "'";
}

}  // namespace

std::string shellWord(std::string_view text) {
  if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return isPlain(static_cast<unsigned char>(c)); })) {
    return std::string(text);
  }
  if (!allShown(text)) return escaped(text);
  std::string word = "'";
  for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

}  // namespace starwrest
