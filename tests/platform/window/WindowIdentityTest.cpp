#include "platform/window/WindowIdentity.h"

#include <gtest/gtest.h>

namespace starwrest {
namespace {

// The icon built into the program is the installed one: the light green S of
// the title's lettering on black, opaque, 64 pixels square.
TEST(WindowIdentity, TheIconIsTheTitlesGreenSOnBlack) {
  const GameIcon icon = gameIcon();
  ASSERT_EQ(icon.width, 64);
  ASSERT_EQ(icon.height, 64);
  ASSERT_EQ(icon.rgba.size(), std::size_t{64 * 64 * 4});
  int black = 0, green = 0;
  for (std::size_t at = 0; at < icon.rgba.size(); at += 4) {
    const auto r = icon.rgba[at], g = icon.rgba[at + 1], b = icon.rgba[at + 2], a = icon.rgba[at + 3];
    ASSERT_EQ(a, 255) << "pixel " << at / 4;
    if (r == 0 && g == 0 && b == 0) ++black;
    if (r == 0x55 && g == 0xFF && b == 0x55) ++green;
  }
  EXPECT_GT(green, 0);
  EXPECT_GT(black, green);
  EXPECT_EQ(black + green, 64 * 64);
}

}  // namespace
}  // namespace starwrest
