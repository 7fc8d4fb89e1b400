#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace starwrest {

// Code page 437 characters the game draws by number.
namespace cp437 {
constexpr char kDoubleTopLeft = static_cast<char>(201);
constexpr char kDoubleTopRight = static_cast<char>(187);
constexpr char kDoubleBottomLeft = static_cast<char>(200);
constexpr char kDoubleBottomRight = static_cast<char>(188);
constexpr char kDoubleHorizontal = static_cast<char>(205);
constexpr char kDoubleVertical = static_cast<char>(186);
constexpr char kSingleTopLeft = static_cast<char>(218);
constexpr char kSingleTopRight = static_cast<char>(191);
constexpr char kSingleBottomLeft = static_cast<char>(192);
constexpr char kSingleBottomRight = static_cast<char>(217);
constexpr char kSingleHorizontal = static_cast<char>(196);
constexpr char kSingleVertical = static_cast<char>(179);
constexpr char kFullBlock = static_cast<char>(219);
constexpr char kLowerHalfBlock = static_cast<char>(220);
constexpr char kUpperHalfBlock = static_cast<char>(223);
constexpr char kLeftHalfBlock = static_cast<char>(221);
constexpr char kRightHalfBlock = static_cast<char>(222);
constexpr char kBullet = static_cast<char>(249);
constexpr char kMiddleDot = static_cast<char>(250);
}  // namespace cp437

// The Unicode character that shows code page 437 character `code` (the
// control range included: 1 is a smiling face, 13 a note, and so on).
char32_t cp437ToUnicode(std::uint8_t code);
std::optional<std::uint8_t> unicodeToCp437(char32_t character);

std::string cp437ToUtf8(std::string_view cp437);
// Characters without a code page 437 form become "?", and so does each byte
// that is no UTF-8, on its own.
std::string utf8ToCp437(std::string_view utf8);

}  // namespace starwrest
