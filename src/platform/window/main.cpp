/*
 * Plays the game in an SDL window. The command line is parsed and, when it already has an answer,
 * that status ends the program; otherwise the start is prepared, the font loaded, the front end
 * built and the game run to its end. A refused start or an exception is reported on standard error
 * with exit status 1.
 */
#include <cstdio>
#include <exception>

#include "core/CommandLine.h"
#include "core/Program.h"
#include "platform/StopSignals.h"
#include "platform/window/PcFont.h"
#include "platform/window/WindowFrontend.h"

int main(int argc, char** argv) {
  const starwrest::CommandLine commandLine =
      starwrest::parseCommandLine({argv + 1, argv + argc}, starwrest::FrontendKind::window);
  if (const auto status =
          starwrest::answerCommandLine(commandLine, "starwrest-window", starwrest::FrontendKind::window)) {
    return *status;
  }
  std::string refusal;
  const auto start = starwrest::prepareProgram(commandLine.options, refusal);
  if (!start) {
    std::fprintf(stderr, "starwrest-window: %s\n", refusal.c_str());
    return 1;
  }
  // Installed before SDL starts, so that SDL leaves these signals to the game.
  starwrest::recordStopSignals();
  // Declared outside the try block because its message and exit status are used after the front
  // end has been destroyed.
  starwrest::ProgramEnd end;
  try {
    const starwrest::PcFont font = starwrest::PcFont::loadInstalled();
    starwrest::WindowFrontend frontend(
        font, commandLine.options.squarePixels ? starwrest::PixelShape::square : starwrest::PixelShape::pc);
    end = starwrest::runProgram(frontend, *start, "starwrest-window");
    if (!end.stopped) frontend.holdLastScreen();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "starwrest-window: %s\n", error.what());
    return 1;
  }
  if (!end.message.empty()) std::fprintf(stderr, "%s\n", end.message.c_str());
  // A stop signal during the last screen ends the program as the signal asks.
  return starwrest::exitStatusAfterStop(end.exitStatus);
}
