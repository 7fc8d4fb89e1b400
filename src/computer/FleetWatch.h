#pragma once

#include <optional>
#include <vector>

#include "computer/SeatView.h"
#include "resolution/ArrivalReport.h"

namespace starwrest {

// What a watchful person notes from the planet tables and the reports at
// the table: ships that left a player's planet in a turn (the planet showed
// fewer than it held, produced and was sent) and have not yet been
// reported landing anywhere.
struct FleetWatch {
  int tableTurn = 0;
  int planetCount = 0;
  std::array<SeenPlanet, kMaxPlanets + 1> table{};
  std::vector<SeenLaunch> launches;
  // The ships a report last showed on a neutral planet.
  std::array<std::optional<int>, kMaxPlanets + 1> neutralShips{};
};

// Takes in the turn's table and the reports of the resolution before it:
// notes the launches the two tables show, crosses off those the reports
// showed landing, forgets those that must have landed by now, and notes
// the ships the reports showed on neutral planets. The table's ships on the
// seat's own planets now are not looked at.
void watchTurn(FleetWatch& watch, const SeatView& view, const std::vector<ArrivalReport>& reports);

// The resolution in which ships of the launch land on `target`, as the
// table's map places the planets.
int landing(const std::array<SeenPlanet, kMaxPlanets + 1>& table, const SeenLaunch& launch, int target);

// The noted launches of the other players, for the seat's view.
std::vector<SeenLaunch> launchesSeenBy(const FleetWatch& watch, int player);

}  // namespace starwrest
