#pragma once

#include <array>

namespace starwrest {

// The PC numbers its colours blue-green-red (1 blue, 4 red, 6 brown); terminals
// number them red-green-blue (1 red, 4 blue, 3 yellow). The terminal colour,
// 0..15 with 8..15 the bright ones, that shows PC colour 0..15.
constexpr int terminalColourOf(int pcColour) {
  constexpr std::array<int, 8> kDarkColours = {0, 4, 2, 6, 1, 5, 3, 7};
  return kDarkColours[static_cast<std::size_t>(pcColour & 7)] + (pcColour & 8);
}

}  // namespace starwrest
