/*
 * Restores the credit texts from their scrambled bytes and checks the author line before handing
 * them out. initialGameState calls this, so a mismatch ends the program before a game has a state.
 */
#include "core/CreditLines.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace starwrest {

namespace {

// The credit lines are kept scrambled so that a casual edit of the binary does
// not change them, and the author line carries a checksum.
constexpr std::array<std::uint8_t, 48> kLine1 = {9, 185, 251, 223, 77, 127, 63, 158, 142, 77, 8, 35, 174, 141, 141, 44, 41, 205, 205, 255, 115, 89, 14, 168, 180, 77, 88, 116, 186, 217, 146, 40, 122, 190, 238, 204, 72, 122, 40, 136, 137, 57, 26, 121, 255, 204, 151, 99};
constexpr std::array<std::uint8_t, 63> kLine2 = {23, 130, 222, 232, 104, 67, 90, 168, 190, 4, 78, 100, 245, 195, 218, 43, 53, 159, 154, 249, 127, 95, 23, 164, 180, 12, 86, 126, 186, 204, 148, 41, 122, 154, 211, 227, 126, 66, 13, 190, 250, 15, 67, 45, 238, 197, 159, 109, 9, 185, 251, 223, 77, 127, 63, 158, 142, 77, 78, 104, 251, 192, 212};
constexpr std::array<std::uint8_t, 62> kLine3 = {29, 140, 206, 229, 127, 95, 90, 180, 181, 24, 72, 45, 252, 223, 147, 40, 52, 137, 201, 183, 58, 89, 18, 168, 250, 10, 91, 97, 251, 213, 131, 109, 51, 158, 154, 224, 117, 95, 31, 237, 188, 24, 84, 45, 237, 196, 142, 37, 122, 140, 154, 235, 111, 65, 22, 237, 174, 12, 88, 97, 255, 131};

// Must equal creditChecksum of the unscrambled first line; a change to kLine1 needs a new value
// here, or the program aborts at start.
constexpr std::uint32_t kAuthorChecksum = 0xE26D3476u;

// XOR undoes itself, so the same pass would also scramble a plain text. The key depends on the
// position alone, never on the data, and starts afresh for each line.
template <std::size_t N>
std::string unscramble(const std::array<std::uint8_t, N>& data) {
  std::string text;
  unsigned key = 0x5A;
  for (std::uint8_t byte : data) {
    text.push_back(static_cast<char>(byte ^ key));
    // The mask keeps the key within one byte: 90 * 31 + 7 = 2797, which leaves 237 for the second
    // byte.
    key = (key * 31 + 7) & 0xFF;
  }
  return text;
}

}  // namespace

// The 32-bit FNV-1a hash; it relies on unsigned multiplication wrapping around.
std::uint32_t creditChecksum(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (char c : text) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}

std::array<std::string, 3> decodeCreditLines() {
  std::array<std::string, 3> lines = {unscramble(kLine1), unscramble(kLine2), unscramble(kLine3)};
  if (creditChecksum(lines[0]) != kAuthorChecksum) {
    std::fputs("starwrest: the program's credit data is damaged\n", stderr);
    std::abort();
  }
  return lines;
}

}  // namespace starwrest
