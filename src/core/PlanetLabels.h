#pragma once

#include <string>

#include "core/GameState.h"
#include "platform/Frontend.h"

namespace starwrest {

// The label of planet 1..40 on the map and in the tables: A..Z, 1..0, [ ] ; /.
char planetLetter(const GameState& state, int planet);
// The same as a text of one character.
std::string planetLabel(const GameState& state, int planet);

// The planet a key names by its label (small letters as capitals), or 0; the
// planet may lie beyond planetCount.
int planetNamed(const GameState& state, const Key& key);

}  // namespace starwrest
