#pragma once

#include <string>

#include "platform/TextScreen.h"

namespace starwrest {

// The screen as 25 lines of UTF-8 text with ANSI colour codes, as a terminal
// shows it: left behind in the terminal when the program ends.
std::string ansiScreenText(const TextScreen& screen);

}  // namespace starwrest
