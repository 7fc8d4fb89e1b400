#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Game.h"

namespace starwrest {

// A saved game named on the command line, read before the front end takes
// over the screen: its name (as the game knows it, in the PC's characters)
// and text, or the one-line reason it cannot be played.
struct SavedGameFile {
  std::optional<std::string> text;
  std::string refusal;
  std::string name;
};

// Reads the saved game NAME, the file NAMEKDX of the directory (the current
// one when it is empty). A name given with its file's KDX, as a shell's
// completion gives it, names the same game.
SavedGameFile readSavedGameFile(const std::string& name, const std::string& directory = {});

// Puts the saved game in the place of the new one. The file holds no full
// names: each player's is his short name without its padding.
void takeOverSavedGame(Game& game, std::string_view text);

}  // namespace starwrest
