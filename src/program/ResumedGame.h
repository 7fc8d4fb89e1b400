#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Game.h"

namespace starwrest {

// A saved game named on the command line, read before the front end takes
// over the screen: its text, or the one-line reason it cannot be played.
struct SavedGameFile {
  std::optional<std::string> text;
  std::string refusal;
};

// Reads the saved game NAME, the file NAMEKDX of the current directory.
SavedGameFile readSavedGameFile(const std::string& name);

// Puts the saved game in the place of the new one. The file holds no full
// names: each player's is his short name without its padding.
void takeOverSavedGame(Game& game, std::string_view text);

}  // namespace starwrest
