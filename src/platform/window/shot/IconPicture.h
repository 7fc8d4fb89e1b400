#pragma once

#include <cstdint>
#include <vector>

#include "platform/window/ScreenPicture.h"
#include "platform/window/shot/ShotScript.h"

namespace starwrest {

// The square icon of a block of cells: the block centred on a square of the
// colour at its top-left corner, scaled to the icon's size by averaging the
// pixels each icon pixel covers. 0xAARRGGBB pixels, row by row.
std::vector<std::uint32_t> iconPicture(const ScreenPicture& picture, const ShotScript::IconArea& area);

}  // namespace starwrest
