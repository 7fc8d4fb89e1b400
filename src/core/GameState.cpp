/*
 * Builds the state every Game starts from, setting what the defaults of GameState leave open.
 */
#include "core/GameState.h"

#include "core/CreditLines.h"
#include "platform/Cp437.h"

namespace starwrest {

GameState initialGameState() {
  GameState state;
  state.fleets[0].distanceLeft = kFleetSentinelDistance;
  state.planetLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890[];/";
  state.players[0].shortName = "Neutral";
  constexpr std::array<int, kMaxPlayers + 1> kColours = {0, 15, 10, 12, 9, 11, 14, 13};
  // The index is the player number, with 0 for neutral.
  for (std::size_t p = 0; p < kColours.size(); ++p) state.players[p].playerColour = kColours[p];
  // Each pass adds two characters, so a mapHeight of 20 would add 40.
  for (int i = 0; i < state.mapHeight; ++i) {
    state.emptyMapRow.push_back(cp437::kMiddleDot);
    state.emptyMapRow.push_back(' ');
  }
  state.creditLines = decodeCreditLines();
  return state;
}

}  // namespace starwrest
