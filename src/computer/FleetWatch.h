#pragma once

#include <optional>
#include <vector>

#include "computer/SeatView.h"
#include "core/ArrivalReport.h"

namespace starwrest {

struct StrikeSizes {
  int count = 0;
  double shares = 0;
};

// How often a player's launches took every ship the planet showed.
struct LaunchHabits {
  int launches = 0;
  int emptying = 0;
};

// How alike a player's launches were to what the normal level would have
// sent: the sum over the turns compared, and their number.
struct Likeness {
  double sum = 0;
  int turns = 0;
};

// The ships a player's planet showed against what its nearest planet
// showed (a neutral one counted as the most it can hold): the least at
// which such a planet was seen sending every ship, and the most at which
// one was seen keeping all.
struct NearestSends {
  std::optional<double> sentAt;
  std::optional<double> keptAt;
};

// What a watchful person notes from the planet tables and the reports at
// the table: ships that left a player's planet in a turn (the planet showed
// fewer than it held, produced and was sent) and have not yet been
// reported landing anywhere.
struct FleetWatch {
  int tableTurn = 0;
  int planetCount = 0;
  std::array<SeenPlanet, kMaxPlanets + 1> table{};
  // The table before it, and its turn.
  int earlierTurn = 0;
  std::array<SeenPlanet, kMaxPlanets + 1> earlier{};
  std::vector<SeenLaunch> launches;
  // The ships a report last showed on a neutral planet.
  std::array<std::optional<int>, kMaxPlanets + 1> neutralShips{};
  // Each player's strikes on other players' planets: how many, and the sum
  // of their ships against what the planet showed in the turn they landed.
  std::array<StrikeSizes, kMaxPlayers + 1> strikes{};
  std::array<LaunchHabits, kMaxPlayers + 1> habits{};
  // How alike each player's launches were to what the normal level would
  // have sent from his planets, from what everybody saw then.
  std::array<Likeness, kMaxPlayers + 1> likeness{};
  std::array<NearestSends, kMaxPlayers + 1> nearestSends{};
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

// What a planet of the owner showing these ships shows to a player who
// weighs his planets' ships against it by his send ratio: at least one
// ship, a neutral one's counted as the most it can hold.
double shownToSendRatio(int owner, double ships);

// The view of a computer player's seat at its entry, with what the watch
// noted: the table of the turn before, the other players' launches and the
// neutral ships the reports showed. Takes in the turn first.
SeatView watchedSeatView(FleetWatch& watch, const GameState& state, const std::vector<ArrivalReport>& reports,
                         int player);

}  // namespace starwrest
