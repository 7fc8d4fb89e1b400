#pragma once

#include <array>
#include <cstdint>

namespace starwrest {

// One character cell of the PC text screen: a code page 437 character and an
// attribute byte (bit 7 blink, bits 6..4 background, bits 3..0 foreground).
struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The emulated 80 x 25 colour text screen and the console state that goes with
// it. Rows and columns count from 1, as on the PC.
struct TextScreen {
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  std::array<Cell, kRows * kColumns> cells{};
  int cursorRow = 1;
  int cursorColumn = 1;   // kColumns + 1 while a wrap is pending after column 80
  int foreground = 7;     // 0..31; 16..31 blink
  int background = 0;     // 0..7 on screen (higher values keep their bits in the attribute)
  int border = 0;
  bool blinkEnabled = true;  // bit 7 blinks; off = bright backgrounds
  bool cursorVisible = false;  // the blinking cursor shows while a line is typed

  Cell& at(int row, int column) { return cells[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))]; }
  const Cell& at(int row, int column) const {
    return cells[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))];
  }
  // The attribute that printing with the current colours gives.
  std::uint8_t currentAttribute() const;
};

}  // namespace starwrest
