#pragma once

#include <string>
#include <string_view>

#include "core/Game.h"
#include "screen/ScriptStore.h"

namespace starwrest {

// Plays the items from the store's read position up to and including the next
// "END OF SCREEN". Only an "inkey" changes `answer` (to the upper-case key).
void runScreenScript(Game& game, ScriptStore& store, std::string& answer);

// Restores the store to the screen's point and plays that screen.
void playScreen(Game& game, ScriptStore& store, std::string_view point, std::string& answer);

}  // namespace starwrest
