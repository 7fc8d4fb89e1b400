/*
 * Starts the game in a window: programMain gets the settings and a play function, which loads the
 * font, builds the frontend with it and runs the program.
 */
#include "platform/window/PcFont.h"
#include "platform/window/WindowFrontend.h"
#include "program/ProgramMain.h"

// The game in a window.
int main(int argc, char** argv) {
  using namespace starwrest;
  return programMain(argc, argv,
                     {.name = "starwrest-window",
                      .kind = FrontendKind::window,
                      .problem = nullptr,
                      .play = [](const ProgramStart& start) {
                        const PcFont font = PcFont::loadInstalled();
                        // The font is declared before the frontend and so is destroyed after it.
                        WindowFrontend frontend(
                            font, start.options.squarePixels ? PixelShape::square : PixelShape::pc);
                        const ProgramEnd end = runProgram(frontend, start, "starwrest-window");
                        // A stopped program skips the hold and returns at once.
                        if (!end.stopped) frontend.holdLastScreen();
                        return end;
                      }});
}
