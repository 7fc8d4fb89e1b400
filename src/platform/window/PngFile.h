#pragma once

#include <string>

#include "platform/window/ScreenPicture.h"

namespace starwrest {

// Writes the picture as an RGB PNG file; throws std::runtime_error when it cannot.
void writePng(const ScreenPicture& picture, const std::string& path);

}  // namespace starwrest
