/*
 * Gives the save-file tests a known position and the stored bytes to compare it with. One function
 * starts from the initial state and overwrites the fields the tests rely on; the other reads a
 * data file whole, in binary, so that its line ends survive.
 */
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/GameState.h"

namespace starwrest::testing {

// Two players, three planets, two fleets: the game held in data/turn/SMALLKDX.
inline GameState smallGame() {
  GameState state = initialGameState();
  state.turn = 3;
  state.colourMode = 0;
  state.fleetCount = 2;
  state.lastTurn = 12.5f;
  state.playerCount = 2;
  state.planetCount = 3;
  state.tickerEnabled = 1;
  state.planets[1] = {10, 1, 40, 7, 10, 2, 5};
  state.planets[2] = {12, 2, 40, 12, 10, 16, 1};
  state.planets[3] = {0, 0, 33, 4, 6, 9, 16};
  // Must agree with the last two values of each planet above: planet 1 ends in 2, 5.
  state.occupancyGrid[2][5] = 1;
  state.occupancyGrid[16][1] = 2;
  state.occupancyGrid[9][16] = 3;
  state.players[1].shortName = "Ann  ";
  state.players[1].fullName = "Ann";
  state.players[2].shortName = "    ";
  state.stats[1] = {1, 7, 3, 10, 40, 40, 140.3f, 2, 151.1f, 1};
  state.stats[2] = {1, 12, 5, 10, 40, 40, 151.1f, 1, 140.3f, 1};
  state.fleets[1] = {3, 1, 3, 40, 1.9999f};
  state.fleets[2] = {1, 2, 5, 40, -0.0001f};
  return state;
}

inline std::string testDataFile(const std::string& name) {
  const char* directory = std::getenv("STARWREST_TEST_DATA");
  std::ifstream file(std::string(directory ? directory : "tests/data") + "/" + name, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  // A file that cannot be opened yields an empty string, not an error.
  return contents.str();
}

}  // namespace starwrest::testing
