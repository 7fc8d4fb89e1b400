/*
 * Turns the planet and fleet tables into player figures, scores and a ranking. The figures are
 * cleared first, then summed, and scored only when complete. A row of the statistics has two
 * roles: most columns belong to the player with that number, but the two ranked columns belong to
 * whoever holds that place.
 */
#include "resolution/Standings.h"

#include <utility>

namespace starwrest {

namespace {

std::array<float, kStatColumns>& rowOf(PlayerStats& stats, int player) {
  return stats[static_cast<std::size_t>(player)];
}

// With 3 planets, 40 ships at base, 10 in transit, production 25 and a kill sum of 120 the score
// is 90 + 40 + 11 + 150 + 120 = 411.
float score(const std::array<float, kStatColumns>& row) {
  return kScorePerPlanet * row[kPlanets] + row[kShipsAtBase] + kScorePerShipInTransit * row[kShipsInTransit] +
         kScorePerProduction * row[kTotalProduction] + row[kPlanetKillSum];
}

}  // namespace

void clearPlayerFigures(PlayerStats& stats) {
  for (int p = 1; p <= kMaxPlayers; ++p) {
    for (int column = kPlanets; column <= kScore; ++column) rowOf(stats, p)[column] = 0;
  }
}

void countPlanet(PlayerStats& stats, const Planet& planet) {
  // Owner 0 means unowned, and such a planet counts for no player.
  if (planet.owner == 0) return;
  auto& row = rowOf(stats, planet.owner);
  row[kPlanets] += 1;
  row[kShipsAtBase] += static_cast<float>(planet.ships);
  row[kTotalProduction] += static_cast<float>(planet.production);
  row[kPlanetKillSum] += static_cast<float>(planet.killPercent);
}

void countFleet(PlayerStats& stats, const Fleet& fleet) {
  auto& row = rowOf(stats, fleet.owner);
  row[kShipsInTransit] += static_cast<float>(fleet.ships);
  row[kFleetKillSum] += static_cast<float>(fleet.killPercent);
}

void scoreAndRank(GameState& state) {
  PlayerStats& stats = state.stats;
  for (int p = 1; p <= state.playerCount; ++p) {
    rowOf(stats, p)[kScore] = score(rowOf(stats, p));
    rowOf(stats, p)[kRankedScore] = rowOf(stats, p)[kScore];
    rowOf(stats, p)[kRankedPlayer] = static_cast<float>(p);
  }
  // The exchange sort: equal scores are never swapped, but the order it leaves
  // among them is not always player order.
  for (int i = 1; i < state.playerCount; ++i) {
    for (int j = i + 1; j <= state.playerCount; ++j) {
      auto& upper = rowOf(stats, i);
      auto& lower = rowOf(stats, j);
      // Scores of 50, 50 and 90 show the effect on ties: player 3 swaps with player 1, which
      // leaves the order 3, 2, 1.
      if (upper[kRankedScore] < lower[kRankedScore]) {
        // Only the ranked pair moves; kScore and the other figures stay in the player's own row.
        std::swap(upper[kRankedScore], lower[kRankedScore]);
        std::swap(upper[kRankedPlayer], lower[kRankedPlayer]);
      }
    }
  }
}

void computeStandings(GameState& state) {
  PlayerStats& stats = state.stats;
  clearPlayerFigures(stats);
  // clearPlayerFigures does not reach this column, so it is reset here before the fleets are
  // counted.
  for (int p = 1; p <= kMaxPlayers; ++p) rowOf(stats, p)[kFleetsInTransit] = 0;
  for (int p = 1; p <= state.planetCount; ++p) countPlanet(stats, state.planets[static_cast<std::size_t>(p)]);
  for (int row = 1; row <= state.fleetCount; ++row) {
    const Fleet& fleet = state.fleets[static_cast<std::size_t>(row)];
    rowOf(stats, fleet.owner)[kFleetsInTransit] += 1;
    countFleet(stats, fleet);
  }
  scoreAndRank(state);
}

}  // namespace starwrest
