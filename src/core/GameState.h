#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace starwrest {

constexpr int kMaxPlayers = 7;
constexpr int kMaxPlanets = 40;
constexpr int kMaxFleets = 200;
constexpr int kMapSize = 16;
constexpr float kFleetSentinelDistance = 100;

// The largest count a saved game's seven-digit numbers write exactly. Ships
// and production grow no further, and the last turn lies below it, so that
// every game the program plays is saved and loaded again unchanged.
constexpr int kLargestCount = 9'999'999;
constexpr float kLatestLastTurn = kLargestCount - 1;

// Two counts added, held at the largest.
constexpr int addCounts(int a, int b) { return b > kLargestCount - a ? kLargestCount : a + b; }

// One planet; row 0 of the table holds no planet.
struct Planet {
  int shipsAtTurnStart = 0;
  int owner = 0;
  int killPercent = 0;
  int ships = 0;
  int production = 0;
  int mapX = 0;
  int mapY = 0;
  friend bool operator==(const Planet&, const Planet&) = default;
};

// One fleet in transit; row 0 of the table is the sentinel.
struct Fleet {
  int destination = 0;
  int owner = 0;
  int ships = 0;
  int killPercent = 0;
  float distanceLeft = 0;
  friend bool operator==(const Fleet&, const Fleet&) = default;
};

struct Player {
  std::string shortName;
  std::string fullName;
  int playerColour = 0;
  friend bool operator==(const Player&, const Player&) = default;
};

// Columns of PlayerStats, in the order of the table.
enum StatColumn : int {
  kPlanets = 0,
  kShipsAtBase,
  kShipsInTransit,
  kTotalProduction,
  kFleetKillSum,
  kPlanetKillSum,
  kScore,
  kRankedPlayer,
  kRankedScore,
  kFleetsInTransit,
  kStatColumns
};

using PlanetTable = std::array<Planet, kMaxPlanets + 1>;
// Rows 1..fleetCount are the fleets in transit, ordered by distanceLeft from
// largest to smallest; among equal distances the later-sent fleet is first.
using FleetTable = std::array<Fleet, kMaxFleets + 1>;
using PlayerTable = std::array<Player, kMaxPlayers + 1>;
// Single-precision figures per player; columns 7 and 8 are indexed by rank.
using PlayerStats = std::array<std::array<float, kStatColumns>, kMaxPlayers + 1>;
// Planet number at each map cell; index 0 on either axis holds nothing.
using OccupancyGrid = std::array<std::array<int, kMapSize + 1>, kMapSize + 1>;

// The whole state of one game. Fields are read and written directly.
struct GameState {
  int playerCount = 0;
  int planetCount = 0;
  float lastTurn = 0;  // may take a fraction from the "How many?" answer
  int turn = 0;
  int fleetCount = 0;
  int colourMode = 1;
  int currentPlayer = 0;
  int mapWidth = kMapSize;
  int mapHeight = kMapSize;
  OccupancyGrid occupancyGrid{};
  std::string emptyMapRow;
  std::string planetLetters;
  std::int32_t delayUnit = 0;

  int revoltOdds = 7;
  int revoltFirstTurn = 5;
  int killEventOdds = 5;
  int killEventFirstTurn = 3;
  int productionEventOdds = 4;
  int productionEventFirstTurn = 3;

  int tickerEnabled = 1;
  std::int64_t tickerDelay = 0;
  std::int64_t tickerCounter = 0;
  std::string tickerText;
  bool tickerFresh = true;
  bool standingsTickerDue = true;

  std::array<std::string, 3> creditLines;
  float reservedA = 0;
  float reservedB = 0;

  PlanetTable planets{};
  FleetTable fleets{};
  PlayerTable players{};
  PlayerStats stats{};

  friend bool operator==(const GameState&, const GameState&) = default;
};

// A game state with every field at its start-up value (the calibration and
// the seed aside).
GameState initialGameState();

}  // namespace starwrest
