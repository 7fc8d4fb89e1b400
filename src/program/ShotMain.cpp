#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

#include "core/Game.h"
#include "platform/window/PcFont.h"
#include "platform/window/PngFile.h"
#include "platform/window/ScreenPicture.h"
#include "platform/window/shot/IconPicture.h"
#include "platform/window/shot/ShotFrontend.h"
#include "program/MainSequence.h"
#include "program/StartUp.h"

namespace starwrest {
namespace {

// A fixed loop count so that every run measures the same speed: delayUnit 2.
constexpr std::int64_t kWindowCount = 800;

int run(const char* scriptFile, const std::string& directory) {
  std::ifstream in(scriptFile);
  if (!in) throw std::runtime_error(std::string("cannot read ") + scriptFile);
  std::stringstream text;
  text << in.rdbuf();
  const ShotScript script = parseShotScript(text.str());
  const PcFont font = PcFont::loadInstalled();
  ShotFrontend frontend(script, [&](const TextScreen& screen, const ShotScript::Shot& shot) {
    ScreenPicture picture(font);
    picture.draw(screen, true, false);
    const std::string path = directory + "/" + shot.file;
    if (shot.icon) {
      writePng(iconPicture(picture, *shot.icon), shot.icon->size, shot.icon->size, path);
    } else {
      writePng(picture, path);
    }
    std::printf("%s\n", path.c_str());
  });
  Console console(frontend);
  Game game(console, RandomSource(script.seed));
  ComputerPlayers noComputers;
  try {
    startUp(game, [] { return kWindowCount; });
    runMainSequence(game, noComputers);
    frontend.finish();
  } catch (const KeysExhausted&) {
  }
  return 0;
}

}  // namespace
}  // namespace starwrest

// Plays a scripted game on the headless front end and saves pictures of the
// screen as PNG files: starwrest-shot SCRIPT [DIRECTORY].
int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fputs("usage: starwrest-shot SCRIPT [DIRECTORY]\n", stderr);
    return 2;
  }
  try {
    return starwrest::run(argv[1], argc == 3 ? argv[2] : ".");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "starwrest-shot: %s\n", error.what());
    return 1;
  }
}
