#include "platform/ShellWords.h"

#include <algorithm>
#include <cstdio>

namespace starwrest {

namespace {

bool isPlain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("%+,-./:=@_").find(static_cast<char>(c)) != std::string_view::npos;
}

bool isControl(unsigned char c) { return c < 32 || c == 127; }

std::string escaped(std::string_view text) {
  std::string word = "$'";
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '\n') {
      word += "\\n";
    } else if (c == '\t') {
      word += "\\t";
    } else if (isControl(code)) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", code);
      word += hex;
    } else if (c == '\'' || c == '\\') {
      word += '\\';
      word += c;
    } else {
      word += c;
    }
  }
  return word + "'";
}

}  // namespace

std::string shellWord(std::string_view text) {
  const auto bytes = [&](auto test) {
    return std::any_of(text.begin(), text.end(), [&](char c) { return test(static_cast<unsigned char>(c)); });
  };
  if (!text.empty() && !bytes([](unsigned char c) { return !isPlain(c); })) return std::string(text);
  if (bytes(isControl)) return escaped(text);
  std::string word = "'";
  for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

}  // namespace starwrest
