#include <cstdio>
#include <exception>

#include "core/CommandLine.h"
#include "core/Program.h"
#include "platform/window/PcFont.h"
#include "platform/window/WindowFrontend.h"

int main(int argc, char** argv) {
  const starwrest::CommandLine commandLine =
      starwrest::parseCommandLine({argv + 1, argv + argc}, starwrest::FrontendKind::window);
  if (const auto status =
          starwrest::answerCommandLine(commandLine, "starwrest-window", starwrest::FrontendKind::window)) {
    return *status;
  }
  try {
    const starwrest::PcFont font = starwrest::PcFont::loadInstalled();
    starwrest::WindowFrontend frontend(
        font, commandLine.options.squarePixels ? starwrest::PixelShape::square : starwrest::PixelShape::pc);
    starwrest::runProgram(frontend, commandLine.options);
    frontend.holdLastScreen();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "starwrest-window: %s\n", error.what());
    return 1;
  }
  return 0;
}
