#include <cstdio>
#include <exception>
#include <fstream>
#include <vector>

#include "platform/window/PcFont.h"
#include "platform/window/shot/ShotFrontend.h"
#include "platform/window/shot/ShotPicture.h"
#include "program/Arguments.h"
#include "program/Program.h"
#include "support/ScreenText.h"

namespace starwrest {
namespace {

// The screen's rows as the page's #screen-text holds them: blanks kept, no
// newline after the last.
std::string screenText(const TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    text += testing::cellText(screen, row, 1, TextScreen::kColumns) + (row < TextScreen::kRows ? "\n" : "");
  }
  return text;
}

int run(const std::string& scriptFile, const std::vector<std::string>& words) {
  const ShotScript script = readShotScript(scriptFile);
  const Arguments arguments = parseArguments(words, FrontendKind::web);
  if (arguments.action != Arguments::Action::play) throw std::runtime_error("bad options: " + arguments.error);
  std::string refusal;
  const auto start = prepareProgram(arguments.options, "starwrest", refusal);
  if (!start) throw std::runtime_error(refusal);
  const PcFont font = PcFont::loadInstalled();
  ShotFrontend frontend(script, [&](const TextScreen& screen, const ShotScript::Shot& shot) {
    writeShotPicture(font, screen, shot, shot.file);
    std::ofstream(shot.file + ".txt", std::ios::binary) << screenText(screen);
  });
  frontend.play([&] { runProgram(frontend, *start, "starwrest"); });
  return 0;
}

}  // namespace
}  // namespace starwrest

// What the native game shows for the keys of a shot script, for the browser
// test to hold the page against: each shot as FILE (the picture at square
// pixels) and FILE.txt (the rows in UTF-8), in the current directory, where
// saved games land too. The options are the page's, as command-line words.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: reference-screens SCRIPT [OPTION...]\n", stderr);
    return 2;
  }
  try {
    return starwrest::run(argv[1], {argv + 2, argv + argc});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "reference-screens: %s\n", error.what());
    return 1;
  }
}
