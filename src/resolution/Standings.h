#pragma once

#include "core/GameState.h"

namespace starwrest {

// A player's score: these points per planet and per ship of production, one
// per ship at base and per kill percent of his planets, a little more per
// ship in transit.
constexpr float kScorePerPlanet = 30;
constexpr float kScorePerProduction = 6;
// The single-precision value nearest to 1.1.
constexpr float kScorePerShipInTransit = 1.1f;

// What an owned planet scores besides its ships.
constexpr double planetPoints(double production, double kill) {
  return kScorePerPlanet + kScorePerProduction * production + kill;
}

// Fills PlayerStats from the planet and fleet tables and ranks the players.
void computeStandings(GameState& state);

// The pieces of the computation, shared with the final table.
// Sets columns 0..6 of player rows 1..7 to 0.
void clearPlayerFigures(PlayerStats& stats);
// Counts an owned planet into its owner's planets, ships, production and kill sum.
void countPlanet(PlayerStats& stats, const Planet& planet);
// Counts a fleet into its owner's ships and kill sum in transit.
void countFleet(PlayerStats& stats, const Fleet& fleet);
// Scores players 1..playerCount and ranks them by the exchange sort.
void scoreAndRank(GameState& state);

}  // namespace starwrest
