#include <cstdio>
#include <exception>

#include "core/Game.h"
#include "platform/window/PcFont.h"
#include "platform/window/shot/ShotFrontend.h"
#include "platform/window/shot/ShotPicture.h"
#include "program/MainSequence.h"
#include "program/StartUp.h"

namespace starwrest {
namespace {

// A fixed loop count so that every run measures the same speed: delayUnit 2.
constexpr std::int64_t kWindowCount = 800;

int run(const char* scriptFile, const std::string& directory) {
  const ShotScript script = readShotScript(scriptFile);
  const PcFont font = PcFont::loadInstalled();
  ShotFrontend frontend(script, [&](const TextScreen& screen, const ShotScript::Shot& shot) {
    const std::string path = directory + "/" + shot.file;
    writeShotPicture(font, screen, shot, path);
    std::printf("%s\n", path.c_str());
  });
  Console console(frontend);
  Game game(console, RandomSource(script.seed));
  ComputerPlayers noComputers;
  frontend.play([&] {
    startUp(game, [] { return kWindowCount; });
    runMainSequence(game, noComputers);
  });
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
