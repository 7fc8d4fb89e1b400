// Feeds arbitrary bytes to the saved-game loader. A refused text must leave the
// running game exactly as it was; an accepted one must save and load again,
// and its save must be the same file as the save of the game it loads back to.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "turn/SaveFile.h"

namespace {

using namespace starwrest;

GameState runningGame() {
  GameState state = initialGameState();
  state.turn = 4;
  state.lastTurn = 20;
  state.playerCount = 3;
  state.planetCount = 5;
  for (int i = 1; i <= state.planetCount; ++i) {
    state.planets[i] = {10, i <= 3 ? i : 0, 40, 10, 10, i * 3, 17 - i * 2};
    state.occupancyGrid[i * 3][17 - i * 2] = i;
  }
  for (int p = 1; p <= state.playerCount; ++p) {
    state.players[p].shortName = "P" + std::to_string(p) + "   ";
    state.players[p].fullName = "Player " + std::to_string(p);
    state.stats[p][kScore] = 96.5f;
  }
  state.fleetCount = 1;
  state.fleets[1] = {4, 2, 5, 40, 3.4721f};
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const GameState base = runningGame();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  GameState state = base;
  if (!loadSavedGameText(state, text)) {
    if (!(state == base)) std::abort();
    return 0;
  }
  const std::string saved = savedGameText(state);
  GameState again = base;
  if (!loadSavedGameText(again, saved) || savedGameText(again) != saved) std::abort();
  return 0;
}
