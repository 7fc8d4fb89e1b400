#include <unistd.h>

#include <cstdio>
#include <exception>

#include "core/Program.h"
#include "platform/terminal/TerminalFrontend.h"

int main() {
  if (isatty(STDIN_FILENO) == 0) {
    std::fputs("starwrest: standard input is not a terminal\n", stderr);
    return 1;
  }
  try {
    starwrest::TerminalFrontend frontend;
    starwrest::runProgram(frontend);
    frontend.finish();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "starwrest: %s\n", error.what());
    return 1;
  }
  return 0;
}
