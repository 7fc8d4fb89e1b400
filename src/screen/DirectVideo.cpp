/*
 * Works on the console's screen cells directly, past its cursor and current colours. Callers pack
 * a colour pair with makeAttribute and pass the byte to videoWrite or dissolveScreen, which store
 * it beside the characters; setBlink settles how bit 7 of those bytes is shown. readKeyFromSet
 * stands apart and filters key presses.
 */
#include "screen/DirectVideo.h"

#include <array>
#include <chrono>

#include "platform/Keys.h"

namespace starwrest {

namespace {

// Each remainder modulo 8 must occur once, or some cells would keep their old content.
constexpr std::array<int, 8> kDissolvePassStarts = {0, 7, 1, 6, 2, 5, 3, 4};
constexpr int kCellsPerPass = TextScreen::kRows * TextScreen::kColumns / 8;
// The PC waited four horizontal retraces per cell: 8000 retraces, about 0.5 s.
constexpr auto kDissolveLength = std::chrono::milliseconds(500);
// Cells written between two pictures shown to the player.
constexpr int kCellsPerFrame = 50;

}  // namespace

std::uint8_t makeAttribute(int foreground, int background) {
  // Foreground 31 on background 1 gives 128 + 16 + 15 = 159. Backgrounds from 8 up set bit 7 as
  // well, the same bit as blinking.
  const int blink = (foreground & 16) != 0 ? 128 : 0;
  return static_cast<std::uint8_t>(blink | ((16 * background) & 0xFF) | (foreground % 16));
}

void videoWrite(Console& console, std::string_view text, int row, int column, std::uint8_t attribute) {
  auto& cells = console.screen().cells;
  auto offset = static_cast<std::size_t>((row - 1) * TextScreen::kColumns + (column - 1));
  for (char c : text) {
    // Text past the last cell is cut off. A position before the first cell wraps to a huge offset
    // and writes nothing.
    if (offset >= cells.size()) break;
    cells[offset++] = Cell{static_cast<std::uint8_t>(c), attribute};
  }
}

void dissolveScreen(Console& console, std::uint8_t attribute) {
  auto& cells = console.screen().cells;
  constexpr int kFrames = 8 * kCellsPerPass / kCellsPerFrame;
  // 2000 cells make 40 frames of 12.5 ms; converting to nanoseconds before dividing keeps the half
  // millisecond.
  const auto frameLength = std::chrono::duration_cast<Nanoseconds>(kDissolveLength) / kFrames;
  int written = 0;
  for (int start : kDissolvePassStarts) {
    for (int cell = start; cell < static_cast<int>(cells.size()); cell += 8) {
      cells[static_cast<std::size_t>(cell)] = Cell{' ', attribute};
      if (++written % kCellsPerFrame == 0) console.sleepFor(frameLength);
    }
  }
}

void setBlink(Console& console, bool enable) { console.screen().blinkEnabled = enable; }

std::string readKeyFromSet(Console& console, std::string_view allowed) {
  for (;;) {
    const Key key = console.waitKey();
    if (key.empty() || keys::isExtended(key)) continue;
    char c = key[0];
    // Folding comes before the search, so letters in allowed must be upper case to match.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (allowed.empty() || allowed.find(c) != std::string_view::npos) return std::string(1, c);
  }
}

}  // namespace starwrest
