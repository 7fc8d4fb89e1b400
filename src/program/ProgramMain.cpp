#include "program/ProgramMain.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/StandardStreams.h"
#include "platform/StopSignals.h"

namespace starwrest {

namespace {

// The command that starts this program again: its name when that is what
// PATH finds, else the path it was started by.
std::string commandWord(const char* started, const char* name) {
  if (started == nullptr || *started == '\0') return name;
  const std::string_view given(started);
  if (given.find('/') == std::string_view::npos) return std::string(given);
  const std::string file = std::filesystem::path(given).filename().string();
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::string(given);
  const std::string_view directories(path);
  for (std::size_t from = 0; from <= directories.size();) {
    const std::size_t colon = std::min(directories.find(':', from), directories.size());
    const std::filesystem::path directory(directories.substr(from, colon - from));
    std::error_code error;
    if (std::filesystem::equivalent((directory.empty() ? "." : directory) / file, given, error)) return file;
    from = colon + 1;
  }
  return std::string(given);
}

}  // namespace

int programMain(int argc, char** argv, const ProgramShape& shape) {
  const Arguments arguments = parseArguments({argv + 1, argv + argc}, shape.kind);
  if (const auto status = answerArguments(arguments, shape.name, shape.kind)) return *status;
  openMissingStandardStreams();
  // A program that cannot run here is refused before it makes its saves directory.
  if (const auto problem = shape.problem ? shape.problem() : std::nullopt) {
    std::fprintf(stderr, "%s: %s\n", shape.name, problem->c_str());
    return 1;
  }
  std::string refusal;
  const auto start = prepareProgram(arguments.options, commandWord(argc > 0 ? argv[0] : nullptr, shape.name), refusal);
  if (!start) {
    std::fprintf(stderr, "%s: %s\n", shape.name, refusal.c_str());
    return 1;
  }
  // Installed before a front end starts, so that its library leaves these
  // signals to the game.
  recordStopSignals();
  ProgramEnd end;
  try {
    end = shape.play(*start);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", shape.name, error.what());
    return 1;
  }
  if (!end.message.empty()) std::fprintf(stderr, "%s\n", end.message.c_str());
  // A stop signal after the game, during its last screen, ends the program as
  // the signal asks.
  return end.stopped ? end.exitStatus : exitStatusAfterStop(end.exitStatus);
}

}  // namespace starwrest
