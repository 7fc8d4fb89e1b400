#pragma once

#include <optional>
#include <string>

namespace starwrest {

// Why the game cannot be played here: the keyboard or the screen is no
// terminal, or the terminal cannot place the cursor (TERM=dumb, a TERM the
// terminal database does not know). Nothing when it can be played.
std::optional<std::string> terminalProblem();

// The terminal type TERM names, or "" when it is not set.
std::string terminalName();

}  // namespace starwrest
