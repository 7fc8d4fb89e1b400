#pragma once

#include <string>

#include "platform/window/PcFont.h"
#include "platform/window/shot/ShotScript.h"
#include "platform/TextScreen.h"

namespace starwrest {

// The shot script in `file`; throws std::runtime_error when the file cannot
// be read and ShotScriptError when it is no shot script.
ShotScript readShotScript(const std::string& file);

// Writes a shot of the screen as a PNG file at `path`: the whole screen at
// square pixels, or the shot's icon when it asks for one.
void writeShotPicture(const PcFont& font, const TextScreen& screen, const ShotScript::Shot& shot, const std::string& path);

}  // namespace starwrest
