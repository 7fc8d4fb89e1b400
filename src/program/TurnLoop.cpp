#include "program/TurnLoop.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "computer/ComputerEntry.h"
#include "platform/NumberText.h"
#include "resolution/Standings.h"
#include "resolution/TurnResolution.h"
#include "screen/Boxes.h"
#include "screen/GalaxyMap.h"
#include "screen/KeyWait.h"
#include "screen/TextAt.h"
#include "screen/YesNo.h"
#include "turn/PlanetTable.h"

namespace starwrest {

namespace {

// Adds the answer to "How many?" to lastTurn. An answer beyond single precision
// changes nothing and beeps, so lastTurn stays finite. The sum is kept in its
// seven-digit form, as a saved game writes it, and below the latest last turn
// a saved game holds, so that a save and a load give back the same last turn.
void addTurns(Game& game, std::string_view answer) {
  const double more = numberValue(answer);
  if (std::fabs(more) > std::numeric_limits<float>::max()) {
    game.console.beep();
    return;
  }
  const float sum = game.state.lastTurn + static_cast<float>(more);
  game.state.lastTurn = std::min(static_cast<float>(numberValue(freeFormat(sum))), kLatestLastTurn);
}

// Before the last turn the players may add turns (or take some away).
void offerMoreTurns(Game& game) {
  Console& console = game.console;
  drawLeftBox(console, 11);
  printLines(console, {{7, 5, "This next turn will be your last!"}, {10, 3, "Do you want to add more turns? (Y/N)"}});
  if (!keyWaitYesOrNo(game)) return;
  // The prompt keeps the colours the key wait left.
  printAt(console, 12, 5, "How many? --> ");
  addTurns(game, console.inputLine());
}

// One turn from its entry on: the players' orders, the resolution, the
// last-turn offer and the next turn number.
void playTurn(Game& game, ComputerPlayers& computers) {
  GameState& state = game.state;
  enterMoves(game, computers);
  clearTickerLine(game.console);
  resolveTurn(game);
  if (static_cast<float>(state.turn) == state.lastTurn - 1) offerMoreTurns(game);
  ++state.turn;
}

void playTurnsFromHere(Game& game, ComputerPlayers& computers) {
  GameState& state = game.state;
  while (static_cast<float>(state.turn) <= state.lastTurn) {
    state.standingsTickerDue = true;
    computeStandings(state);
    playTurn(game, computers);
  }
}

}  // namespace

void runTurns(Game& game, ComputerPlayers& computers) {
  game.state.turn = 1;
  playTurnsFromHere(game, computers);
}

void resumeTurns(Game& game, ComputerPlayers& computers) {
  if (static_cast<float>(game.state.turn) <= game.state.lastTurn) playTurn(game, computers);
  playTurnsFromHere(game, computers);
}

void enterMoves(Game& game, ComputerPlayers& computers) {
  GameState& state = game.state;
  game.rescue.followLive(state);
  state.currentPlayer = 1;
  showPlanetTable(game);
  const int bound = state.playerCount;
  while (state.currentPlayer <= bound) {
    if (state.colourMode == 0) drawMap(game);
    while (takeEntry(game, computers, state.currentPlayer) == EntryOutcome::Back) {
      --state.currentPlayer;
      if (state.colourMode == 0) drawMap(game);
    }
    ++state.currentPlayer;
  }
  game.rescue.holdCopy(state);
  if (state.colourMode == 0) {
    state.currentPlayer = kNoViewer;
    drawMap(game);
  }
}

}  // namespace starwrest
