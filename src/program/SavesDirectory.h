#pragma once

#include <optional>
#include <string>

namespace starwrest {

// The directory an environment variable names when it names an absolute
// path; relative ones are ignored, as the desktop's base-directory rules say.
std::optional<std::string> absoluteVariable(const char* name);

// The player's own place for saved games: $XDG_DATA_HOME/starwrest, or
// ~/.local/share/starwrest where that is not set. Nothing without a home.
std::optional<std::string> userSavesDirectory();

// Makes the directory (and its parents) where it is missing; the reason in
// words when it cannot be made or is no directory.
std::optional<std::string> makeSavesDirectory(const std::string& directory);

}  // namespace starwrest
