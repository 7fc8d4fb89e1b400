#include "turn/UtilityMenu.h"

#include <array>

#include "screen/Boxes.h"
#include "screen/KeyWait.h"
#include "screen/TextAt.h"
#include "screen/TitleSequence.h"
#include "turn/CommandLineHelp.h"
#include "turn/DistanceCalculator.h"
#include "turn/SavedGame.h"

namespace starwrest {

namespace {

constexpr std::array<const char*, 8> kItems = {
    "1)  Compute distances and times", "2)  Review the instructions",      "3)  How to enter your moves!!!!!!",
    "4)  Turn messages on/off",        "5)  Save your game",               "6)  Load a new game",
    "7)  End the game after this turn", "8)  Return to the game",
};

void drawMenu(Console& console) {
  drawLeftBox(console, 15);
  printAt(console, 6, 4, "Extra Commands  -- Choose One");
  for (std::size_t i = 0; i < kItems.size(); ++i) printAt(console, 9 + static_cast<int>(i), 4, kItems[i]);
}

// The digit of the chosen item; every other key beeps and waits again.
int chooseItem(Game& game) {
  for (;;) {
    const Key key = keyWait(game);
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '8') return key[0] - '0';
    game.console.beep();
  }
}

// The pages fill the whole screen; clearing it to the game's blue afterwards
// lets the redraw of the table and the map leave no page text in the gaps
// between the game's boxes.
void reviewInstructions(Game& game) {
  playInstructionPages(game);
  game.console.color(15, 1);
  game.console.cls();
}

void toggleTicker(Game& game) {
  game.state.tickerEnabled = 1 - game.state.tickerEnabled;
  clearTickerLine(game.console);
}

}  // namespace

void utilityMenu(Game& game) {
  for (;;) {
    drawMenu(game.console);
    switch (chooseItem(game)) {
      case 1: distanceCalculator(game); return;
      case 2: reviewInstructions(game); return;
      case 3: commandLineHelp(game); return;
      case 4: toggleTicker(game); return;
      case 5:
        if (saveGame(game) == FileOutcome::Refused) continue;
        return;
      case 6:
        if (loadGame(game) == FileOutcome::Refused) continue;
        return;
      case 7: game.state.lastTurn = static_cast<float>(game.state.turn); return;
      default: return;
    }
  }
}

}  // namespace starwrest
