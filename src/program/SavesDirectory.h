#pragma once

#include <optional>
#include <string>

namespace starwrest {

// The player's own place for saved games: $XDG_DATA_HOME/starwrest, or
// ~/.local/share/starwrest where that is not set. Nothing without a home.
std::optional<std::string> userSavesDirectory();

// Makes the directory (and its parents) where it is missing; the reason in
// words when it cannot be made or is no directory.
std::optional<std::string> makeSavesDirectory(const std::string& directory);

}  // namespace starwrest
