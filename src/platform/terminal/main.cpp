/*
 * Runs the game in a terminal, from command line to exit status. Whatever can be answered or
 * refused beforehand is settled before the front end is built, so those messages go to stderr with
 * no front end in place.
 */
#include <cstdio>
#include <exception>

#include "core/CommandLine.h"
#include "core/Program.h"
#include "platform/StopSignals.h"
#include "platform/terminal/TerminalCheck.h"
#include "platform/terminal/TerminalFrontend.h"

int main(int argc, char** argv) {
  const starwrest::CommandLine commandLine =
      starwrest::parseCommandLine({argv + 1, argv + argc}, starwrest::FrontendKind::terminal);
  if (const auto status = starwrest::answerCommandLine(commandLine, "starwrest", starwrest::FrontendKind::terminal)) {
    return *status;
  }
  std::string refusal;
  const auto start = starwrest::prepareProgram(commandLine.options, refusal);
  if (!start) {
    std::fprintf(stderr, "starwrest: %s\n", refusal.c_str());
    return 1;
  }
  if (const auto problem = starwrest::terminalProblem()) {
    std::fprintf(stderr, "starwrest: %s\n", problem->c_str());
    return 1;
  }
  starwrest::recordStopSignals();
  // Declared outside the try so that the result outlives the front end.
  starwrest::ProgramEnd end;
  try {
    starwrest::TerminalFrontend frontend(commandLine.options.themeColours);
    end = starwrest::runProgram(frontend, *start, "starwrest");
    frontend.finish();
  } catch (const std::exception& error) {
    // Unwinding has already destroyed the front end here, so the message follows its cleanup.
    std::fprintf(stderr, "starwrest: %s\n", error.what());
    return 1;
  }
  // Printed only now, after the front end's destructor has run.
  if (!end.message.empty()) std::fprintf(stderr, "%s\n", end.message.c_str());
  return end.exitStatus;
}
