#pragma once

#include <optional>
#include <string>
#include <vector>

#include "program/ProgramOptions.h"

namespace starwrest {

// The programs share one command line (the web page's comes from its
// address); a few options belong to one.
enum class FrontendKind { terminal, window, web };

// The outcome of reading the command line.
struct Arguments {
  enum class Action { play, showHelp, showVersion, usageError };
  Action action = Action::play;
  ProgramOptions options;
  // For a usage error: what was wrong, in a few words.
  std::string error;
};

// Reads the arguments after the program name.
Arguments parseArguments(const std::vector<std::string>& arguments, FrontendKind kind);

// The word --level takes for the level.
std::string levelWord(ComputerLevel level);

// The full usage text of --help.
std::string usageText(const std::string& program, FrontendKind kind);

// Answers --help, --version and usage errors the way a command-line program
// does (help and version on standard output, exit 0; errors on standard
// error, exit 2). Returns the exit status, or nothing when the game is to run.
std::optional<int> answerArguments(const Arguments& arguments, const std::string& program,
                                     FrontendKind kind);

}  // namespace starwrest
