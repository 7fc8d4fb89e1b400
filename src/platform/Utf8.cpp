#include "platform/Utf8.h"

namespace starwrest {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC0 || lead > 0xF4) return 0;
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

}  // namespace

Utf8Character decodeUtf8(std::string_view text, std::size_t position) {
  const std::string_view rest = text.substr(position);
  const auto lead = static_cast<unsigned char>(rest[0]);
  const std::size_t length = sequenceLength(lead);
  if (length == 0 || rest.size() < length) return {};
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(rest[i]);
    if (!isContinuation(next)) return {};
    code = code << 6 | (next & 0x3F);
  }
  // The least code point each length stands for: anything smaller is an
  // overlong form that would smuggle a character past a check.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

}  // namespace starwrest
