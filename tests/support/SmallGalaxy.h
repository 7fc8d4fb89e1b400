#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>
#include <string>

#include "core/GameState.h"

namespace starwrest::testing {

// A galaxy of `planets` planets laid out row by row on the map (planet i at
// mapX 1 + (i - 1) % 16, mapY 1 + (i - 1) / 16). Player p owns home planet p
// with 10 ships; the others are neutral with 3 ships. Every player's score is 1.
inline void setUpGalaxy(GameState& state, int players, int planets) {
  state.playerCount = players;
  state.planetCount = planets;
  state.lastTurn = 20;
  state.turn = 1;
  state.tickerEnabled = 0;
  state.occupancyGrid = {};
  for (int p = 1; p <= players; ++p) {
    state.players[static_cast<std::size_t>(p)].shortName = "Plr" + std::to_string(p) + " ";
    state.players[static_cast<std::size_t>(p)].fullName = "Player" + std::to_string(p);
    state.stats[static_cast<std::size_t>(p)][kScore] = 1;
  }
  for (int i = 1; i <= planets; ++i) {
    Planet& planet = state.planets[static_cast<std::size_t>(i)];
    const bool home = i <= players;
    planet = Planet{.shipsAtTurnStart = home ? 10 : 3,
                    .owner = home ? i : 0,
                    .killPercent = home ? 40 : 30,
                    .ships = home ? 10 : 3,
                    .production = home ? 10 : 2,
                    .mapX = 1 + (i - 1) % kMapSize,
                    .mapY = 1 + (i - 1) / kMapSize};
    state.occupancyGrid[static_cast<std::size_t>(planet.mapX)][static_cast<std::size_t>(planet.mapY)] = i;
  }
}

// Planets 1.. moved to these map cells, in order; the occupancy grid follows.
inline void placePlanets(GameState& state, const std::vector<std::array<int, 2>>& cells) {
  for (std::size_t p = 1; p <= cells.size(); ++p) {
    const Planet& planet = state.planets[p];
    state.occupancyGrid[static_cast<std::size_t>(planet.mapX)][static_cast<std::size_t>(planet.mapY)] = 0;
  }
  int p = 0;
  for (const auto& [x, y] : cells) {
    Planet& planet = state.planets[static_cast<std::size_t>(++p)];
    planet.mapX = x;
    planet.mapY = y;
    state.occupancyGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = p;
  }
}

// Random events that cannot strike: a resolution then waits for a key only
// when a fleet arrives.
inline void holdBackRandomEvents(GameState& state) {
  state.revoltFirstTurn = 1000;
  state.killEventFirstTurn = 1000;
  state.productionEventFirstTurn = 1000;
}

// Players 1.. with these short names (padded as the setup pads them);
// playerCount follows the list.
inline void giveShortNames(GameState& state, std::initializer_list<const char*> shortNames) {
  state.playerCount = 0;
  for (const char* name : shortNames) state.players[static_cast<std::size_t>(++state.playerCount)].shortName = name;
}

// Players 1.. with these full names, ranked in player order; playerCount
// follows the list.
inline void giveRankedFullNames(GameState& state, std::initializer_list<const char*> fullNames) {
  state.playerCount = 0;
  for (const char* name : fullNames) {
    const auto p = static_cast<std::size_t>(++state.playerCount);
    state.players[p].fullName = name;
    state.stats[p][kRankedPlayer] = static_cast<float>(p);
  }
}

// Ann's home A at (1, 1) and Bob's home B at (2, 2), 10 ships each at 40 %
// with production 10; no ticker, pauses on.
inline void setUpDuel(GameState& state) {
  giveShortNames(state, {"Ann  ", "Bob  "});
  state.planetCount = 2;
  state.tickerEnabled = 0;
  state.delayUnit = 1;
  state.planets[1] = Planet{10, 1, 40, 10, 10, 1, 1};
  state.planets[2] = Planet{10, 2, 40, 10, 10, 2, 2};
}

}  // namespace starwrest::testing
