#pragma once

#include <string>

#include "platform/TextScreen.h"
#include "platform/terminal/TerminalColours.h"

namespace starwrest {

// The screen as lines of UTF-8 text with ANSI colour codes, as a terminal
// shows it: left behind in the terminal when the program ends, in the colours
// the game was shown in (the theme's sixteen or eight, the nearest of 256 or
// the exact ones; bold and reverse where the terminal has fewer or none).
// The dump stops after the last row that shows anything, so that the shell
// prompt below it does not push the first row out of a 25-line terminal.
std::string ansiScreenText(const TextScreen& screen, const ShownColours& colours);

}  // namespace starwrest
