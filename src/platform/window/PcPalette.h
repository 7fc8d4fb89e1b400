#pragma once

#include <cstdint>

namespace starwrest {

// The 16 text colours of a PC colour display as 0xRRGGBB (6 is brown, not dark yellow).
std::uint32_t pcColour(int colour);

}  // namespace starwrest
