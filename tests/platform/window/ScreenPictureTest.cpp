/*
 * Draws a TextScreen into a ScreenPicture and checks single pixels, which shows how attributes,
 * blinking, the cursor and the border turn into colours. Each test that draws needs the installed
 * font and is skipped without it. A picture remembers what it drew last: draw repaints what
 * differs and returns the pixel rows it changed, so several tests draw repeatedly into one
 * picture. The two flags of draw are the blink phase and the cursor phase, both true while shown.
 */
#include "platform/window/ScreenPicture.h"

#include <gtest/gtest.h>

#include "platform/Cp437.h"
#include "platform/PcColours.h"
#include "platform/window/InstalledFont.h"

namespace starwrest {
namespace {

// Pixels are 0xAARRGGBB and opaque, so they carry 0xFF in front of the value pcColour gives.
constexpr std::uint32_t kYellow = 0xFFFFFF55, kBlue = 0xFF0000AA, kBrown = 0xFFAA5500, kLightBlue = 0xFF5555FF;
constexpr std::uint32_t kBlack = 0xFF000000, kBrightWhite = 0xFFFFFFFF, kRed = 0xFFAA0000;

// Rows and columns count from 1 as on the screen; x and y count from 0 at the cell's upper left
// pixel.
std::uint32_t cellPixel(const ScreenPicture& picture, int row, int column, int x, int y) {
  return picture.pixel(picture.cellX(column) + x, picture.cellY(row) + y);
}

TEST(PcPalette, UsualColours) {
  // Bit 0 adds blue, bit 1 green and bit 2 red, each as 0xAA, and bit 3 adds 0x55 to all three. So
  // 14 is 0xFFFF55. Colour 6 is the exception: brown, 0xAA5500, where the rule would give
  // 0xAAAA00.
  const std::uint32_t expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int colour = 0; colour < 16; ++colour) EXPECT_EQ(pcColour(colour), expected[colour]) << colour;
}

TEST(ScreenPicture, BoxCornerInItsColours) {
  REQUIRE_PC_FONT(font);
  TextScreen screen;
  screen.at(3, 5) = Cell{static_cast<std::uint8_t>(cp437::kDoubleTopLeft), 0x1E};  // yellow on blue
  ScreenPicture picture(*font);
  picture.draw(screen, true, false);
  // The last pixels of the cell matter most: a line that stopped short of them would leave gaps
  // between neighbouring box characters.
  const int right = font->cellWidth() - 1;
  const int bottom = font->cellHeight() - 1;
  EXPECT_EQ(cellPixel(picture, 3, 5, 0, 0), kBlue);           // empty upper left
  EXPECT_EQ(cellPixel(picture, 3, 5, right, 5), kYellow);     // the outer line runs to the cell's right edge
  EXPECT_EQ(cellPixel(picture, 3, 5, right, 7), kYellow);     // and so does the inner one
  EXPECT_EQ(cellPixel(picture, 3, 5, right, 6), kBlue);       // with paper between them
  EXPECT_EQ(cellPixel(picture, 3, 5, 2, bottom), kYellow);    // the verticals reach the bottom edge
  EXPECT_EQ(cellPixel(picture, 3, 5, 4, bottom), kBlue);
  EXPECT_EQ(cellPixel(picture, 3, 4, 0, 0), kBlack);          // the neighbour is a default blank
}

TEST(ScreenPicture, BlinkingAndBrightBackgrounds) {
  REQUIRE_PC_FONT(font);
  TextScreen screen;
  screen.at(1, 1) = Cell{static_cast<std::uint8_t>(cp437::kFullBlock), 0x8F};  // blinking bright white on black
  screen.at(1, 2) = Cell{' ', 0xE0};                                            // bit 7 with background 6
  ScreenPicture picture(*font);
  picture.draw(screen, true, false);
  EXPECT_EQ(cellPixel(picture, 1, 1, 4, 8), kBrightWhite);
  EXPECT_EQ(cellPixel(picture, 1, 2, 4, 8), kBrown);
  // Only the phase differs from the first draw, so the picture has to repaint blinking cells
  // although the screen is the same. The full block then shows its background, black.
  picture.draw(screen, false, false);
  EXPECT_EQ(cellPixel(picture, 1, 1, 4, 8), kBlack);
  EXPECT_EQ(cellPixel(picture, 1, 2, 4, 8), kBrown);
  // 0x8F is now white on background 8 and stays visible in the hidden phase. 0xE0 gets background
  // 14, yellow, in place of 6, brown.
  screen.blinkEnabled = false;  // bit 7 now brightens the background and nothing blinks
  picture.draw(screen, false, false);
  EXPECT_EQ(cellPixel(picture, 1, 1, 4, 8), kBrightWhite);
  EXPECT_EQ(cellPixel(picture, 1, 2, 4, 8), kYellow);
  screen.at(1, 2).attribute = 0x90;
  picture.draw(screen, true, false);
  EXPECT_EQ(cellPixel(picture, 1, 2, 4, 8), kLightBlue);
}

TEST(ScreenPicture, CursorUnderlinesItsCellWhileShown) {
  REQUIRE_PC_FONT(font);
  TextScreen screen;
  screen.at(5, 80) = Cell{' ', 0x1E};  // yellow on blue
  screen.cursorRow = 5;
  screen.cursorColumn = 81;  // a wrap is pending: the cursor stays in column 80
  // The cursor is two pixel rows high and leaves the cell's last row free: in a cell 16 high it
  // covers rows 13 and 14.
  const int underline = font->cellHeight() - 3;
  ScreenPicture picture(*font);
  picture.draw(screen, true, true);
  EXPECT_EQ(cellPixel(picture, 5, 80, 4, underline), kBlue) << "no cursor unless the screen shows one";
  screen.cursorVisible = true;
  picture.draw(screen, true, true);
  EXPECT_EQ(cellPixel(picture, 5, 80, 0, underline), kYellow);
  EXPECT_EQ(cellPixel(picture, 5, 80, font->cellWidth() - 1, underline + 1), kYellow);
  EXPECT_EQ(cellPixel(picture, 5, 80, 4, underline - 1), kBlue);
  EXPECT_EQ(cellPixel(picture, 5, 80, 4, underline + 2), kBlue);
  picture.draw(screen, true, false);
  EXPECT_EQ(cellPixel(picture, 5, 80, 4, underline), kBlue) << "the cursor's hidden phase";
}

TEST(ScreenPicture, BorderSurroundsTheText) {
  REQUIRE_PC_FONT(font);
  TextScreen screen;
  // The corner cells get a blue background against the red border, so a picture shifted by one
  // pixel in either direction shows up at their edges.
  screen.border = 4;
  screen.at(1, 1).attribute = 0x10;
  screen.at(25, 80).attribute = 0x10;
  ScreenPicture picture(*font);
  picture.draw(screen, true, false);
  EXPECT_EQ(picture.width(), 2 * ScreenPicture::kBorderWidth + 80 * font->cellWidth());
  EXPECT_EQ(picture.height(), 2 * ScreenPicture::kBorderHeight + 25 * font->cellHeight());
  EXPECT_EQ(picture.pixel(0, 0), kRed);
  EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() - 1), kRed);
  EXPECT_EQ(picture.pixel(picture.cellX(1) - 1, picture.cellY(1)), kRed);
  EXPECT_EQ(picture.pixel(picture.cellX(1), picture.cellY(1)), kBlue);
  EXPECT_EQ(picture.pixel(picture.cellX(80) + font->cellWidth() - 1, picture.cellY(25) + font->cellHeight() - 1), kBlue);
  EXPECT_EQ(picture.pixel(picture.cellX(80) + font->cellWidth(), picture.cellY(25)), kRed);
}

// Redrawing only what changed must give the same picture as drawing afresh.
TEST(ScreenPicture, RedrawMatchesAFreshPicture) {
  REQUIRE_PC_FONT(font);
  TextScreen screen;
  for (int column = 1; column <= 80; ++column) screen.at(10, column) = Cell{static_cast<std::uint8_t>('A' + column % 26), 0x1F};
  ScreenPicture picture(*font);
  picture.draw(screen, true, false);

  screen.at(12, 7) = Cell{'X', 0x8C};
  // Only row 12 changed, so the rows returned are exactly that text row's pixels. Row 10 was drawn
  // before and must not be counted again.
  const ScreenPicture::Rows changed = picture.draw(screen, true, false);
  EXPECT_EQ(changed.first, picture.cellY(12));
  EXPECT_EQ(changed.count, font->cellHeight());
  // Nothing changed since the last draw, so there is nothing to copy to the window.
  EXPECT_EQ(picture.draw(screen, true, false).count, 0);

  // The border runs all round the text, so its new colour makes the whole height count as changed,
  // together with the one changed character and the blink phase.
  screen.border = 2;
  screen.at(10, 3).character = '#';
  EXPECT_EQ(picture.draw(screen, false, false).count, picture.height());
  ScreenPicture fresh(*font);
  fresh.draw(screen, false, false);
  for (int y = 0; y < picture.height(); ++y) {
    // ASSERT stops at the first difference; EXPECT would report every wrong pixel of the picture.
    for (int x = 0; x < picture.width(); ++x) ASSERT_EQ(picture.pixel(x, y), fresh.pixel(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace starwrest
