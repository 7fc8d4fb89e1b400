#include <unistd.h>

#include <cstdio>
#include <exception>

#include "core/CommandLine.h"
#include "core/Program.h"
#include "platform/terminal/TerminalFrontend.h"

int main(int argc, char** argv) {
  const starwrest::CommandLine commandLine =
      starwrest::parseCommandLine({argv + 1, argv + argc}, starwrest::FrontendKind::terminal);
  if (const auto status = starwrest::answerCommandLine(commandLine, "starwrest", starwrest::FrontendKind::terminal)) {
    return *status;
  }
  if (isatty(STDIN_FILENO) == 0) {
    std::fputs("starwrest: standard input is not a terminal\n", stderr);
    return 1;
  }
  try {
    starwrest::TerminalFrontend frontend(commandLine.options.themeColours);
    starwrest::runProgram(frontend, commandLine.options);
    frontend.finish();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "starwrest: %s\n", error.what());
    return 1;
  }
  return 0;
}
