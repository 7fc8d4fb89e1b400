#pragma once

#include <string>
#include <string_view>

#include "core/GameState.h"

namespace starwrest {

// The saved game the program writes when it is told to stop during a game.
inline constexpr std::string_view kRescueName = "RESCUE";

// Writes the state as the saved game RESCUE in the current directory, through
// the same atomic replacement as every save (an older rescue stays whole if
// the write fails). Answers the line for standard error: where the game is
// and how to carry on, or that it could not be saved.
std::string writeRescueSave(const GameState& state, std::string_view program);

}  // namespace starwrest
