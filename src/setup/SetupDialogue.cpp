#include "setup/SetupDialogue.h"

#include <cmath>
#include <string>
#include <string_view>

#include "setup/NeutralPlanets.h"

namespace starwrest {

namespace {

// Replies above this are no count of players, turns or planets.
constexpr double kLargestReply = 1e6;
// Above the first question, in the two empty rows the dialogue begins with:
// the lines of the dialogue never reach it, they scroll it away.
constexpr int kComputerNoteRow = 1;

// A number question whose reply must be a whole count: a fraction or a huge
// value is answered like any malformed reply.
double askCount(Console& console, std::string_view prompt) {
  for (;;) {
    const double reply = console.inputNumber(prompt);
    if (reply == std::floor(reply) && std::fabs(reply) <= kLargestReply) return reply;
    console.redoFromStart();
  }
}

// With computer players a line at the top says that the count takes them
// in; the cursor stays where the question goes.
void noteComputerPlayers(Console& console, int computers) {
  if (computers == 0) return;
  console.locate(kComputerNoteRow, 1);
  console.print("     The count includes the " + std::to_string(computers) + " computer player" +
                (computers == 1 ? "." : "s."));
  console.locate(3, 1);
}

// The count takes in every player, the computer's too; a count that leaves
// no person at the keyboard is out of range.
int askPlayerCount(Console& console, int computers) {
  for (;;) {
    console.cls();
    console.newline();
    console.newline();
    noteComputerPlayers(console, computers);
    const double players = askCount(console, "     How many people are playing?  (2-7)   :");
    if (players >= 2 && players <= 7 && players > computers) return static_cast<int>(players);
  }
}

int askColourMode(Console& console) {
  const std::string reply = console.inputText("     Are you using a monochrome or a color monitor? (M/C) ") + "c";
  return reply[0] == 'm' || reply[0] == 'M' ? 0 : 1;
}

// The people are asked for their names; the computer's seats take theirs
// from its own list without a question.
void askNames(Game& game) {
  Console& console = game.console;
  int computerSeat = 0;
  for (int i = 1; i <= game.state.playerCount; ++i) {
    Player& player = game.state.players[static_cast<std::size_t>(i)];
    if (isComputerSeat(game.seats, game.state, i)) {
      player.fullName = computerName(computerSeat++);
    } else {
      console.print("     What is the name of player number");
      console.printNumber(static_cast<float>(i));
      console.print(" (5 chars max) ");
      player.fullName = console.inputText("");
    }
    player.shortName = (player.fullName + "    ").substr(0, 5);
  }
}

int drawStarting(RandomSource& random, StartingRange range) { return randomInt(random, range.count) + range.offset; }

void giveStartingValues(Game& game) {
  GameState& s = game.state;
  for (int p = 1; p <= s.planetCount; ++p) {
    Planet& planet = s.planets[static_cast<std::size_t>(p)];
    if (p <= s.playerCount) {
      planet.owner = p;
      planet.killPercent = 40;
      planet.ships = 10;
      planet.shipsAtTurnStart = 10;
      planet.production = 10;
      continue;
    }
    planet.owner = 0;
    planet.killPercent = drawStarting(game.random, kNeutralKill);
    planet.ships = drawStarting(game.random, kNeutralShips);
    planet.production = drawStarting(game.random, kNeutralProduction);
    planet.shipsAtTurnStart = 0;
  }
}

}  // namespace

void setupDialogue(Game& game) {
  GameState& s = game.state;
  Console& console = game.console;
  s.playerCount = askPlayerCount(console, game.seats.computerSeats);

  console.newline();
  s.lastTurn = static_cast<float>(std::fabs(askCount(console, "     How many turns do you want to play?   :")));

  console.newline();
  const double planets = askCount(console, "     How many planets?  (2-40)            :");
  s.planetCount = planets < 2 || planets > 40 ? 3 * s.playerCount : static_cast<int>(planets);

  console.newline();
  s.colourMode = askColourMode(console);

  console.newline();
  console.newline();
  console.newline();
  askNames(game);

  if (s.planetCount < s.playerCount) s.planetCount = s.playerCount;
  giveStartingValues(game);
}

}  // namespace starwrest
