/*
 * Finds the first obstacle to playing, from the two standard streams through TERM to the terminal
 * database entry.
 */
#include "platform/terminal/TerminalCheck.h"

#include <unistd.h>

#include <cstdlib>

#include <curses.h>
#include <term.h>

#include "platform/ShellWords.h"

namespace starwrest {

std::string terminalName() {
  const char* name = std::getenv("TERM");
  return name != nullptr ? name : "";
}

std::optional<std::string> terminalProblem() {
  if (isatty(STDIN_FILENO) == 0) return "standard input is not a terminal";
  if (isatty(STDOUT_FILENO) == 0) return "standard output is not a terminal";
  if (terminalName().empty()) return std::string("TERM is not set");
  int error = 0;
  // Given an error pointer, setupterm returns a failure instead of printing a message and ending
  // the program.
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    return "unknown terminal type (TERM=" + shellWord(terminalName()) + ")";
  }
  const char* cursorAddress = tigetstr("cup");
  // tigetstr returns null for an absent capability and -1 for a name that is no string capability.
  const bool addressable = cursorAddress != nullptr && cursorAddress != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  if (!addressable) return "this terminal cannot place the cursor (TERM=" + shellWord(terminalName()) + ")";
  return std::nullopt;
}

}  // namespace starwrest
