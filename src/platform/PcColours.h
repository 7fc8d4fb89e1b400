#pragma once

#include <array>
#include <cstdint>

namespace starwrest {

// The 16 text colours of a PC colour display as 0xRRGGBB (6 is brown, not dark yellow).
constexpr std::uint32_t pcColour(int colour) {
  constexpr std::array<std::uint32_t, 16> kPalette = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
  };
  return kPalette[static_cast<std::size_t>(colour & 15)];
}

// The PC numbers its colours blue-green-red (1 blue, 4 red, 6 brown); terminals
// number them red-green-blue (1 red, 4 blue, 3 yellow). The terminal colour,
// 0..15 with 8..15 the bright ones, that shows PC colour 0..15.
constexpr int terminalColourOf(int pcColour) {
  constexpr std::array<int, 8> kDarkColours = {0, 4, 2, 6, 1, 5, 3, 7};
  return kDarkColours[static_cast<std::size_t>(pcColour & 7)] + (pcColour & 8);
}

}  // namespace starwrest
