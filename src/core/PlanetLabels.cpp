/*
 * Translates between planet numbers, which count from 1, and positions in the state's
 * planetLetters, which count from 0.
 */
#include "core/PlanetLabels.h"

namespace starwrest {

char planetLetter(const GameState& state, int planet) {
  return state.planetLetters[static_cast<std::size_t>(planet - 1)];
}

std::string planetLabel(const GameState& state, int planet) { return std::string(1, planetLetter(state, planet)); }

int planetNamed(const GameState& state, const Key& key) {
  if (key.size() != 1) return 0;
  char c = key[0];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const auto position = state.planetLetters.find(c);
  // A label at position 0 is planet 1, which leaves 0 free to mean no match.
  return position == std::string::npos ? 0 : static_cast<int>(position) + 1;
}

}  // namespace starwrest
