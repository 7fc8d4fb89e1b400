#include <cstdio>
#include <exception>

#include "core/Program.h"
#include "platform/window/PcFont.h"
#include "platform/window/WindowFrontend.h"

int main() {
  try {
    const starwrest::PcFont font = starwrest::PcFont::loadInstalled();
    starwrest::WindowFrontend frontend(font);
    starwrest::runProgram(frontend);
    frontend.holdLastScreen();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "starwrest-window: %s\n", error.what());
    return 1;
  }
  return 0;
}
