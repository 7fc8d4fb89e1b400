/*
 * Shows one box of text about the hidden command line and waits for a key. The wording describes
 * the key handling in MoveEntry.cpp, where source, destination and number are taken in that order
 * and Return at the source ends the entry, so a change there needs a change here.
 */
#include "turn/CommandLineHelp.h"

#include "core/Delays.h"
#include "screen/Boxes.h"
#include "screen/TextAt.h"

namespace starwrest {

void commandLineHelp(Game& game) {
  Console& console = game.console;
  drawLeftBox(console, 15);
  // Each entry is a row, a column and a text; row 19 is left out to set the prompt apart.
  printLines(console, {
                          {6, 4, "The command line (lower-right box)"},
                          {7, 4, "may be confusing at first."},
                          {8, 4, "Actually, it's simple.  You"},
                          {9, 4, "can't see what you enter"},
                          {10, 4, "because if YOU saw what planet"},
                          {11, 4, "your ships were sent to, so would"},
                          {12, 4, "your OPPONENTS!  So just enter"},
                          {13, 4, "the FROM planet (A-Z,numbers or"},
                          {14, 4, "punctuation) the TO planet,"},
                          {15, 4, "and how many ships you want"},
                          {16, 4, "to send .. Easy as that"},
                          {17, 4, "To end your turn, hit return"},
                          {18, 4, "without entering a FROM planet."},
                          {20, 4, "Hit <RETURN> to continue"},
                      });
  waitAnyKey(game);
}

}  // namespace starwrest
