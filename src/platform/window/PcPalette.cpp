/*
 * Looks up a text colour's RGB value in a fixed table.
 */
#include "platform/window/PcPalette.h"

#include <array>

namespace starwrest {

namespace {
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
}  // namespace

// Only the low four bits count, so 17 gives entry 1, 0x0000AA.
std::uint32_t pcColour(int colour) { return kPalette[static_cast<std::size_t>(colour & 15)]; }

}  // namespace starwrest
