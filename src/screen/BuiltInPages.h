#pragma once

#include <string_view>

#include "screen/ScriptStore.h"

namespace starwrest {

// The game's pages in their authoring text (UTF-8), built into the program.
std::string_view builtInPagesText();

// The same pages parsed once; a caller copies the store to get its own read position.
const ScriptStore& builtInPages();

}  // namespace starwrest
