#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/GameState.h"

namespace starwrest {

// A planet as a player in the seat sees it: the planet table shows its
// owner and, when somebody owns it, its ships at the start of the turn, its
// production and its kill percentage; the map shows where it lies.
struct SeenPlanet {
  int owner = 0;
  int mapX = 0;
  int mapY = 0;
  int shipsAtTurnStart = 0;
  int production = 0;
  int killPercent = 0;
  // Ships on the planet now: known of the seat's own planets only.
  int ships = 0;
  friend bool operator==(const SeenPlanet&, const SeenPlanet&) = default;
};

// One of the seat's own fleets in flight: its player knows where he sent it
// and when, so also how far it has still to go.
struct OwnFleet {
  int destination = 0;
  int ships = 0;
  int killPercent = 0;
  float distanceLeft = 0;
  friend bool operator==(const OwnFleet&, const OwnFleet&) = default;
};

// Ships that left an opponent's planet in a turn, as the tables and the
// reports of arrivals showed, and that no report has shown landing yet.
struct SeenLaunch {
  int owner = 0;
  int source = 0;
  int turn = 0;
  int ships = 0;
  int killPercent = 0;
  friend bool operator==(const SeenLaunch&, const SeenLaunch&) = default;
};

// Everything a person in the seat could know at his entry, and nothing more:
// no other player's fleets or orders, no neutral planet's figures but the
// ships a battle's report showed.
struct SeatView {
  int player = 0;
  int planetCount = 0;
  int turn = 0;
  float lastTurn = 0;
  std::array<SeenPlanet, kMaxPlanets + 1> planets{};
  std::vector<OwnFleet> fleets;
  // The planet table of the turn before, as everybody was shown it, when
  // there was one (not after a game is loaded); the ships on the seat's own
  // planets then are not in it.
  int earlierTurn = 0;
  std::array<SeenPlanet, kMaxPlanets + 1> earlier{};
  std::vector<SeenLaunch> launches;
  // The seat's own launches as the tables showed them to the others.
  std::vector<SeenLaunch> ownLaunches;
  // The ships the last report on a neutral planet showed there.
  std::array<std::optional<int>, kMaxPlanets + 1> neutralShips{};
  // How big each player's strikes on other players' planets were, on
  // average, against what the planet showed in the turn they landed.
  std::array<std::optional<double>, kMaxPlayers + 1> strikeShare{};
  // The share of each player's launches that took every ship the planet
  // showed.
  std::array<std::optional<double>, kMaxPlayers + 1> emptyingShare{};
  // How alike each player's launches were, on average over the turns, to
  // what the normal level would have sent from his planets; told once two
  // turns were compared.
  std::array<std::optional<double>, kMaxPlayers + 1> likeness{};
  // The ratio of a planet's ships to what its nearest planet shows (a
  // neutral one counted as the most it can hold) past which each player's
  // planets were seen to send every ship there; told once one was seen
  // sending all or keeping all.
  std::array<std::optional<double>, kMaxPlayers + 1> nearestSendRatio{};
  friend bool operator==(const SeatView&, const SeatView&) = default;
};

SeatView seatView(const GameState& state, int player);

// What of the view a person could have noted for the next turn: the table
// without the ships on his own planets now.
std::array<SeenPlanet, kMaxPlanets + 1> shownTable(const SeatView& view);

// Whether the player was seen emptying a planet in so many of his launches
// that he throws everything at what he can take.
bool emptiesPlanets(const SeatView& view, int player);

// Resolutions still to come, this turn's included. In double: a game may be
// billions of turns long.
double resolutionsLeft(const SeatView& view);

}  // namespace starwrest
