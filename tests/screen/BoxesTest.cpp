/*
 * Draws boxes and frames on a screen prefilled with grey x cells and reads the cells back, so that
 * both the painted and the untouched ones are checked. The fixture fills the screen and then sets
 * the console colours; each test draws one shape by its top, left, bottom and right edges, counted
 * from 1. A box blanks its inside, while a frame keeps what was there.
 */
#include "screen/Boxes.h"

#include <gtest/gtest.h>

#include "platform/Cp437.h"
#include "platform/headless/HeadlessFrontend.h"
#include "support/ScreenText.h"

namespace starwrest {
namespace {

using testing::rowText;

// Cells hold their character as an unsigned byte, whereas a plain char above 127 can be negative
// and would then not compare equal, hence the casts.
constexpr auto kTopLeft = static_cast<std::uint8_t>(cp437::kDoubleTopLeft);
constexpr auto kTopRight = static_cast<std::uint8_t>(cp437::kDoubleTopRight);
constexpr auto kBottomLeft = static_cast<std::uint8_t>(cp437::kDoubleBottomLeft);
constexpr auto kBottomRight = static_cast<std::uint8_t>(cp437::kDoubleBottomRight);
constexpr auto kHorizontal = static_cast<std::uint8_t>(cp437::kDoubleHorizontal);
constexpr auto kVertical = static_cast<std::uint8_t>(cp437::kDoubleVertical);

struct BoxesTest : ::testing::Test {
  BoxesTest() {
    // A screen full of x in grey on black, so that every cell a box leaves alone shows.
    console.screen().cells.fill(Cell{'x', 0x07});
    // Foreground 15 on background 4 packs into 4 * 16 + 15 = 0x4F, the attribute expected on drawn
    // cells below.
    console.color(15, 4);
  }
  // The order of these three members matters: the console is built on the frontend, and the
  // reference is taken from the console.
  HeadlessFrontend frontend;
  Console console{frontend};
  TextScreen& screen = console.screen();
};

TEST_F(BoxesTest, BoxCoversItsRectangleAndClearsTheInside) {
  drawBox(console, 1, 1, 24, 40);
  EXPECT_EQ(screen.at(1, 1).character, kTopLeft);
  EXPECT_EQ(screen.at(1, 40).character, kTopRight);
  EXPECT_EQ(screen.at(24, 1).character, kBottomLeft);
  EXPECT_EQ(screen.at(24, 40).character, kBottomRight);
  for (int column = 2; column <= 39; ++column) {
    EXPECT_EQ(screen.at(1, column).character, kHorizontal);
    EXPECT_EQ(screen.at(24, column).character, kHorizontal);
  }
  for (int row = 2; row <= 23; ++row) {
    EXPECT_EQ(screen.at(row, 1).character, kVertical);
    // Columns 1 to 41 hold a side, 40 - 2 = 38 blanks, the other side and one untouched x.
    EXPECT_EQ(rowText(screen, row, 1, 41), "║" + std::string(38, ' ') + "║x");
    EXPECT_EQ(screen.at(row, 40).character, kVertical);
    EXPECT_EQ(screen.at(row, 41), (Cell{'x', 0x07}));
  }
  for (int row = 1; row <= 24; ++row) {
    for (int column = 1; column <= 40; ++column) ASSERT_EQ(screen.at(row, column).attribute, 0x4F);
  }
  EXPECT_EQ(rowText(screen, 25, 1, 40), std::string(40, 'x'));
  // The cursor rests just right of the last inside row, not below the bottom border.
  EXPECT_EQ(screen.cursorRow, 23);
  EXPECT_EQ(screen.cursorColumn, 41);
}

TEST_F(BoxesTest, BoxWithoutInsideRowsIsTwoBorderLines) {
  // Two rows by two columns leave room for the corners alone, so neither edges nor inside may
  // appear.
  drawBox(console, 5, 10, 6, 11);
  EXPECT_EQ(rowText(screen, 4, 9, 12), "xxxx");
  EXPECT_EQ(rowText(screen, 5, 9, 12), "x╔╗x");
  EXPECT_EQ(rowText(screen, 6, 9, 12), "x╚╝x");
  EXPECT_EQ(rowText(screen, 7, 9, 12), "xxxx");
}

TEST_F(BoxesTest, FrameLeavesTheInsideAlone) {
  drawFrame(console, 2, 3, 5, 8);
  EXPECT_EQ(rowText(screen, 2, 3, 8), "╔════╗");
  for (int row = 3; row <= 4; ++row) {
    EXPECT_EQ(screen.at(row, 3), (Cell{kVertical, 0x4F}));
    EXPECT_EQ(rowText(screen, row, 3, 8), "║xxxx║");
    EXPECT_EQ(screen.at(row, 4).attribute, 0x07);
    EXPECT_EQ(screen.at(row, 8), (Cell{kVertical, 0x4F}));
  }
  EXPECT_EQ(rowText(screen, 5, 3, 8), "╚════╝");
}

}  // namespace
}  // namespace starwrest
