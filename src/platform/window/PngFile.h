#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/window/ScreenPicture.h"

namespace starwrest {

// Writes 0xAARRGGBB pixels, row by row, as an RGB PNG file; throws
// std::runtime_error when it cannot.
void writePng(std::span<const std::uint32_t> pixels, int width, int height, const std::string& path);
void writePng(const ScreenPicture& picture, const std::string& path);

}  // namespace starwrest
