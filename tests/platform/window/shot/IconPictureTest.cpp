#include "platform/window/shot/IconPicture.h"

#include <gtest/gtest.h>

#include "platform/window/InstalledFont.h"

namespace starwrest {
namespace {

// Two cells, blue and red, make an 18 x 16 block in an 18 x 18 square whose top
// and bottom rows take the blue of the top-left corner.
TEST(IconPicture, AveragesWhatEachIconPixelCovers) {
  REQUIRE_PC_FONT(font);
  TextScreen screen;
  screen.at(1, 1) = Cell{' ', 0x10};
  screen.at(1, 2) = Cell{' ', 0x40};
  ScreenPicture picture(*font);
  picture.draw(screen, true, false);

  const std::vector<std::uint32_t> full = iconPicture(picture, {18, 1, 1, 1, 2});
  ASSERT_EQ(full.size(), 18u * 18u);
  EXPECT_EQ(full[0 * 18 + 17], 0xFF0000AAu);   // the padding row
  EXPECT_EQ(full[1 * 18 + 8], 0xFF0000AAu);    // the blue cell
  EXPECT_EQ(full[1 * 18 + 9], 0xFFAA0000u);    // the red cell
  EXPECT_EQ(full[17 * 18 + 9], 0xFF0000AAu);   // the padding row below

  // Halved: each icon pixel covers 9 x 9, of which one row is padding on the red side.
  const std::vector<std::uint32_t> small = iconPicture(picture, {2, 1, 1, 1, 2});
  ASSERT_EQ(small.size(), 4u);
  EXPECT_EQ(small[0], 0xFF0000AAu);
  EXPECT_EQ(small[1], 0xFF970013u);  // 170 * 8 / 9 red, 170 / 9 blue
  EXPECT_EQ(small[3], 0xFF970013u);
}

}  // namespace
}  // namespace starwrest
