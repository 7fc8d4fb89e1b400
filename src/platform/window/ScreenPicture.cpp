/*
 * Paints a text screen into a pixel buffer and reports which pixel rows changed. Each cell is
 * reduced to a look, with blinking and cursor already worked out, and compared with the look last
 * painted there, so only cells that differ are drawn. A new border colour repaints everything.
 */
#include "platform/window/ScreenPicture.h"

#include <algorithm>

#include "platform/PcColours.h"

namespace starwrest {

namespace {
constexpr std::uint32_t kOpaque = 0xFF000000;
}  // namespace

ScreenPicture::ScreenPicture(const PcFont& font)
    : font_(font),
      width_(2 * kBorderWidth + TextScreen::kColumns * font.cellWidth()),
      height_(2 * kBorderHeight + TextScreen::kRows * font.cellHeight()),
      pixels_(static_cast<std::size_t>(width_ * height_), kOpaque) {}

ScreenPicture::Look ScreenPicture::lookOf(const Cell& cell, bool blinkEnabled, bool blinkVisible) {
  Look look;
  look.character = cell.character;
  look.foreground = cell.attribute & 15;
  // While blinking is enabled, bit 7 is the blink flag and not part of the background: attribute
  // 0x9F gives background 1, otherwise 9.
  look.background = static_cast<std::uint8_t>((cell.attribute >> 4) & (blinkEnabled ? 7 : 15));
  // The hidden half of a blink draws the character in its own background colour.
  if (blinkEnabled && (cell.attribute & 0x80) != 0 && !blinkVisible) look.foreground = look.background;
  look.drawn = true;
  return look;
}

ScreenPicture::Rows ScreenPicture::draw(const TextScreen& screen, bool blinkVisible, bool cursorOn) {
  // Rows count from 1, so row 0 matches no cell and hides the cursor.
  const int cursorRow = screen.cursorVisible && cursorOn ? screen.cursorRow : 0;
  // A cursor past the last column is shown in the last one.
  const int cursorColumn = std::min(screen.cursorColumn, TextScreen::kColumns);
  if ((screen.border & 15) != border_) {
    drawBorder(screen.border & 15);
    // The border fill covers the cells too, so the remembered looks are forgotten and the loop
    // draws the cells again.
    looks_.fill(Look{});
  }
  int firstRow = TextScreen::kRows + 1;
  int lastRow = 0;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      Look look = lookOf(screen.at(row, column), screen.blinkEnabled, blinkVisible);
      look.cursor = row == cursorRow && column == cursorColumn;
      Look& shown = looks_[static_cast<std::size_t>((row - 1) * TextScreen::kColumns + (column - 1))];
      if (look == shown) continue;
      drawCell(row, column, look);
      shown = look;
      firstRow = std::min(firstRow, row);
      lastRow = std::max(lastRow, row);
    }
  }
  // The old colour is kept until here, so this test still tells that the border was repainted and
  // the whole height changed.
  if (border_ != (screen.border & 15)) {
    border_ = screen.border & 15;
    return Rows{0, height_};
  }
  if (lastRow == 0) return Rows{};
  // One span from the first to the last changed row, with unchanged rows between them included:
  // rows 3 and 5 of 16 pixels give a height of 48.
  return Rows{cellY(firstRow), (lastRow - firstRow + 1) * font_.cellHeight()};
}

void ScreenPicture::drawBorder(int colour) {
  std::fill(pixels_.begin(), pixels_.end(), kOpaque | pcColour(colour));
}

void ScreenPicture::drawCell(int row, int column, const Look& look) {
  const std::uint32_t ink = kOpaque | pcColour(look.foreground);
  const std::uint32_t paper = kOpaque | pcColour(look.background);
  const int left = cellX(column);
  const int top = cellY(row);
  // The cursor underlines the cell in its foreground colour, on two scan lines
  // above the bottom, as in the VGA's text mode.
  const int cursorTop = font_.cellHeight() - 3;
  for (int y = 0; y < font_.cellHeight(); ++y) {
    std::uint32_t* line = &pixels_[static_cast<std::size_t>((top + y) * width_ + left)];
    const bool underline = look.cursor && (y == cursorTop || y == cursorTop + 1);
    for (int x = 0; x < font_.cellWidth(); ++x) line[x] = underline || font_.lit(look.character, x, y) ? ink : paper;
  }
}

}  // namespace starwrest
