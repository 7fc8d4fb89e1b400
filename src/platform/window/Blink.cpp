/*
 * Finds blinking cells: attribute bit 7 counts only while the screen's blinking is enabled.
 */
#include "platform/window/Blink.h"

#include <algorithm>

namespace starwrest {

bool hasBlinkingCells(const TextScreen& screen) {
  return screen.blinkEnabled &&
         std::any_of(screen.cells.begin(), screen.cells.end(), [](const Cell& cell) { return (cell.attribute & 0x80) != 0; });
}

}  // namespace starwrest
