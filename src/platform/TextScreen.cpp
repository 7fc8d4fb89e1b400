/*
 * Packs the current colours into one byte: foreground 20 on background 1 gives 0x94.
 */
#include "platform/TextScreen.h"

namespace starwrest {

std::uint8_t TextScreen::currentAttribute() const {
  const int blink = (foreground & 16) != 0 ? 0x80 : 0;
  return static_cast<std::uint8_t>(blink | ((background & 7) << 4) | (foreground & 15));
}

}  // namespace starwrest
