#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GameState.h"

namespace starwrest {

// The saved-game text: one value per line, CR LF, numbers in free format with
// their trailing blank, names bare, in a fixed order.
std::string savedGameText(const GameState& state);

// Reads a saved-game text over a copy of `state` (what the file does not hold
// keeps its value there). Nothing when the text is short, malformed or
// describes a game that cannot be played.
std::optional<GameState> readSavedGame(std::string_view text, const GameState& state);

// Replaces `state` by the game the text holds; leaves it untouched and
// answers false when the text is refused.
bool loadSavedGameText(GameState& state, std::string_view text);

}  // namespace starwrest
