/*
 * Turns a query string into command-line words. It cuts at each "&", then at the first "=", and
 * decodes name and value only after that, so that an encoded "&" or "=" stays part of its word.
 */
#include "program/QueryWords.h"

#include <algorithm>
#include <optional>

namespace starwrest {

namespace {

std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// A "%" without two hexadecimal digits after it stands for itself.
std::string percentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
      continue;
    }
    // Both digits must lie inside the text, so "%4" at the end stays as it is; "%41" gives 4 * 16
    // + 1 = 65, the letter A.
    if (text[i] == '%' && i + 2 < text.size()) {
      const auto high = hexDigit(text[i + 1]);
      const auto low = hexDigit(text[i + 2]);
      if (high && low) {
        decoded += static_cast<char>(*high * 16 + *low);
        i += 2;
        continue;
      }
    }
    decoded += text[i];
  }
  return decoded;
}

}  // namespace

std::vector<std::string> queryWords(std::string_view query) {
  if (query.starts_with('?')) query.remove_prefix(1);
  std::vector<std::string> words;
  while (!query.empty()) {
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view part = query.substr(0, end);
    // The last part has no "&" after it, so the step is held to the remaining length.
    query.remove_prefix(std::min(end + 1, query.size()));
    if (part.empty()) continue;
    const std::size_t equals = part.find('=');
    std::string word = "--" + percentDecoded(part.substr(0, equals));
    if (equals != std::string_view::npos && equals + 1 < part.size()) word += "=" + percentDecoded(part.substr(equals + 1));
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace starwrest
