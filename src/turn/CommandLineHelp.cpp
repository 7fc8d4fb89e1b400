#include <utility>

#include "core/Delays.h"
#include "screen/Boxes.h"
#include "turn/UtilityMenu.h"

namespace starwrest {

void commandLineHelp(Game& game) {
  Console& console = game.console;
  console.color(15, 4);
  drawBox(console, 1, 1, 24, 40);
  const std::pair<int, const char*> lines[] = {
      {6, "The command line (lower-right box)"}, {7, "may be confusing at first."},
      {8, "Actually, it's simple.  You"},       {9, "can't see what you enter"},
      {10, "because if YOU saw what planet"},   {11, "your ships were sent to, so would"},
      {12, "your OPPONENTS!  So just enter"},   {13, "the FROM planet (A-Z,numbers or"},
      {14, "punctuation) the TO planet,"},      {15, "and how many ships you want"},
      {16, "to send .. Easy as that"},          {17, "To end your turn, hit return"},
      {18, "without entering a FROM planet."},  {20, "Hit <RETURN> to continue"},
  };
  for (const auto& [row, text] : lines) {
    console.locate(row, 4);
    console.print(text);
  }
  waitAnyKey(game);
}

}  // namespace starwrest
