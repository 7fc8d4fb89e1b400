/*
 * Starts the game in a terminal: programMain gets the settings and a play function, which builds
 * the frontend, runs the program on it and calls finish before it returns the program's end.
 */
#include "platform/terminal/TerminalCheck.h"
#include "platform/terminal/TerminalFrontend.h"
#include "program/ProgramMain.h"

// The game in this terminal.
int main(int argc, char** argv) {
  using namespace starwrest;
  return programMain(argc, argv,
                     {.name = "starwrest",
                      .kind = FrontendKind::terminal,
                      .problem = terminalProblem,
                      .play = [](const ProgramStart& start) {
                        TerminalFrontend frontend(start.options.themeColours);
                        const ProgramEnd end = runProgram(frontend, start, "starwrest");
                        frontend.finish();
                        return end;
                      }});
}
