#include "program/ProgramMain.h"

#include <cstdio>
#include <exception>

#include "platform/StopSignals.h"

namespace starwrest {

int programMain(int argc, char** argv, const ProgramShape& shape) {
  const Arguments arguments = parseArguments({argv + 1, argv + argc}, shape.kind);
  if (const auto status = answerArguments(arguments, shape.name, shape.kind)) return *status;
  std::string refusal;
  const auto start = prepareProgram(arguments.options, refusal);
  if (!start) {
    std::fprintf(stderr, "%s: %s\n", shape.name, refusal.c_str());
    return 1;
  }
  if (const auto problem = shape.problem ? shape.problem() : std::nullopt) {
    std::fprintf(stderr, "%s: %s\n", shape.name, problem->c_str());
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
  return exitStatusAfterStop(end.exitStatus);
}

}  // namespace starwrest
