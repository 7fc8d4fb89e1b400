#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/TextScreen.h"
#include "platform/window/PcFont.h"

namespace starwrest {

// The picture of the text screen on a PC colour display: 80 x 25 character
// cells in the font's cell size inside a border of the border colour, as
// 0xAARRGGBB pixels. Drawing repaints only the cells whose look changed.
class ScreenPicture {
 public:
  static constexpr int kBorderWidth = 18;
  static constexpr int kBorderHeight = 16;

  explicit ScreenPicture(const PcFont& font);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint32_t* pixels() const { return pixels_.data(); }
  std::uint32_t pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  // Top-left pixel of the cell at (row, column), counted from 1.
  int cellX(int column) const { return kBorderWidth + (column - 1) * font_.cellWidth(); }
  int cellY(int row) const { return kBorderHeight + (row - 1) * font_.cellHeight(); }

  // The pixel rows that a draw changed.
  struct Rows {
    int first = 0;
    int count = 0;
  };
  // Draws the screen with its blinking characters shown or hidden, and the
  // cursor (when the screen shows one) in its shown or hidden phase.
  Rows draw(const TextScreen& screen, bool blinkVisible, bool cursorOn);

 private:
  // What a cell shows: its character and its resolved colours.
  struct Look {
    std::uint8_t character = 0;
    std::uint8_t foreground = 0;
    std::uint8_t background = 0;
    bool cursor = false;
    bool drawn = false;
    friend bool operator==(const Look&, const Look&) = default;
  };
  static Look lookOf(const Cell& cell, bool blinkEnabled, bool blinkVisible);
  void drawBorder(int colour);
  void drawCell(int row, int column, const Look& look);

  const PcFont& font_;
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  std::array<Look, TextScreen::kRows * TextScreen::kColumns> looks_{};
  int border_ = -1;
};

}  // namespace starwrest
