#include "platform/terminal/TerminalColours.h"

#include <gtest/gtest.h>

namespace starwrest {
namespace {

// Worked out by hand from the cube levels 0, 95, 135, 175, 215, 255 and the
// greys 8, 18, ..., 238.
TEST(TerminalColours, NearestOf256) {
  const struct {
    std::uint32_t rgb;
    int entry;
  } cases[] = {
      {0xAA5500, 130},  // brown: #AF5F00
      {0xAAAAAA, 248},  // light grey: the grey #A8A8A8 beats the cube's #AFAFAF
      {0x555555, 240},  // dark grey: #585858
      {0x5555FF, 63},   // bright blue: #5F5FFF
      {0x0000AA, 19},   // blue: #0000AF
      {0x000000, 16},
      {0xFFFFFF, 231},
      {0xFFFF55, 227},  // yellow: #FFFF5F
  };
  for (const auto& c : cases) EXPECT_EQ(nearest256(c.rgb), c.entry) << std::hex << c.rgb;
}

TEST(TerminalColours, SchemeFollowsTheTerminal) {
  const struct {
    int colours;
    bool direct;
    bool themeChosen;
    ColourScheme scheme;
  } cases[] = {
      {8, false, false, ColourScheme::theme},
      {16, false, false, ColourScheme::theme},
      {256, false, false, ColourScheme::nearest256},
      {256, true, false, ColourScheme::nearest256},  // the flag without the colours to go with it
      {1 << 24, true, false, ColourScheme::direct},
      {1 << 24, false, false, ColourScheme::nearest256},
      {256, false, true, ColourScheme::theme},
      {1 << 24, true, true, ColourScheme::theme},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(colourSchemeFor(c.colours, c.direct, c.themeChosen), c.scheme) << c.colours << c.direct << c.themeChosen;
  }
}

}  // namespace
}  // namespace starwrest
