#include "core/MainSequence.h"

#include "screen/TitleSequence.h"
#include "setup/GalaxyGeneration.h"
#include "setup/SetupDialogue.h"

namespace starwrest {

void runMainSequence(Game& game) {
  Console& console = game.console;
  titleSequence(game);
  console.color(14, 1);
  console.cls();
  setupDialogue(game);
  generateGalaxy(game);
  console.color(15, 1, 1);
  console.cls();
  // The title, turn and final phases join the sequence here; until
  // they do, the program waits for one key and ends.
  console.waitKey();
}

}  // namespace starwrest
