#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "platform/NumberText.h"
#include "turn/SaveFile.h"

namespace starwrest {

namespace {

// The largest total of a standings column that counts: every planet and fleet
// at the largest count, with room for the seven-digit rounding.
constexpr float kLargestTotal = 1e10F;

// The longest short name the game holds (padded to this length).
constexpr std::size_t kLongestShortName = 5;

// Takes the values of a saved-game text one line at a time. The first fault
// (end of text, a line that is no number, a value out of its range) is kept
// and every later value reads as 0, so the caller checks once at the end.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  bool failed() const { return failed_; }

  float number() {
    const auto line = nextLine();
    if (!line) return 0;
    const std::optional<double> number = soleNumber(*line);
    if (!number) return fail();
    const auto value = static_cast<float>(*number);
    if (!std::isfinite(value)) return fail();
    return value;
  }

  int whole(int low, int high) { return static_cast<int>(wholeValue(static_cast<float>(low), static_cast<float>(high))); }

  float wholeValue(float low, float high) {
    const float value = number();
    if (value != std::floor(value) || value < low || value > high) return fail();
    return value;
  }

  std::string name(std::size_t longest) {
    const auto line = nextLine();
    if (!line) return {};
    std::string_view rest = *line;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.size() > longest) {
      fail();
      return {};
    }
    return std::string(rest);
  }

 private:
  float fail() {
    failed_ = true;
    return 0;
  }

  std::optional<std::string_view> nextLine() {
    if (failed_ || position_ >= text_.size()) {
      failed_ = true;
      return std::nullopt;
    }
    // A line ends with CR LF, as the game writes it, or with LF or CR alone,
    // as other systems' editors leave it.
    auto end = text_.find_first_of("\r\n", position_);
    if (end == std::string_view::npos) end = text_.size();
    const std::string_view line = text_.substr(position_, end - position_);
    position_ = text_.substr(end).starts_with("\r\n") ? end + 2 : end + 1;
    return line;
  }

  std::string_view text_;
  std::size_t position_ = 0;
  bool failed_ = false;
};

// Columns of PlayerStats that count things; the others are scores.
bool isCountColumn(int column) { return column != kScore && column != kRankedPlayer && column != kRankedScore; }

void readPlayers(LineReader& in, GameState& state) {
  for (int p = 1; p <= state.playerCount; ++p) {
    state.players[p].shortName = in.name(kLongestShortName);
    for (int column = 0; column < kStatColumns; ++column) {
      float& value = state.stats[p][column];
      if (column == kRankedPlayer) {
        value = static_cast<float>(in.whole(0, state.playerCount));
      } else if (isCountColumn(column)) {
        value = in.wholeValue(0, kLargestTotal);
      } else {
        value = in.number();
      }
    }
  }
}

void readPlanets(LineReader& in, GameState& state) {
  for (int i = 1; i <= state.planetCount; ++i) {
    Planet& planet = state.planets[i];
    planet.shipsAtTurnStart = in.whole(0, kLargestCount);
    planet.owner = in.whole(0, state.playerCount);
    planet.killPercent = in.whole(1, kLargestCount);
    planet.ships = in.whole(0, kLargestCount);
    planet.production = in.whole(0, kLargestCount);
    planet.mapX = in.whole(1, state.mapWidth);
    planet.mapY = in.whole(1, state.mapHeight);
  }
}

void readFleets(LineReader& in, GameState& state) {
  for (int f = 1; f <= state.fleetCount; ++f) {
    Fleet& fleet = state.fleets[f];
    fleet.destination = in.whole(1, state.planetCount);
    fleet.owner = in.whole(1, state.playerCount);
    fleet.ships = in.whole(1, kLargestCount);
    fleet.killPercent = in.whole(1, kLargestCount);
    fleet.distanceLeft = in.number();
  }
}

// Every planet on a cell of its own, and the grid naming exactly those cells.
bool mapAgrees(const GameState& state) {
  std::set<std::pair<int, int>> cells;
  for (int i = 1; i <= state.planetCount; ++i) {
    const Planet& planet = state.planets[i];
    if (!cells.emplace(planet.mapX, planet.mapY).second) return false;
    if (state.occupancyGrid[planet.mapX][planet.mapY] != i) return false;
  }
  std::size_t occupied = 0;
  for (const auto& column : state.occupancyGrid) {
    for (int cell : column) occupied += cell != 0 ? 1 : 0;
  }
  return occupied == cells.size();
}

// Rows 1..fleetCount ordered by distance left, none beyond the sentinel.
bool fleetsInOrder(const GameState& state) {
  float previous = state.fleets[0].distanceLeft;
  for (int f = 1; f <= state.fleetCount; ++f) {
    if (state.fleets[f].distanceLeft > previous) return false;
    previous = state.fleets[f].distanceLeft;
  }
  return true;
}

bool someoneOwnsAPlanet(const GameState& state) {
  for (int i = 1; i <= state.planetCount; ++i) {
    if (state.planets[i].owner != 0) return true;
  }
  return false;
}

}  // namespace

std::optional<GameState> readSavedGame(std::string_view text, const GameState& current) {
  GameState state = current;
  LineReader in(text);
  state.turn = in.whole(0, kLargestCount);
  state.colourMode = in.whole(0, 1);
  state.fleetCount = in.whole(0, kMaxFleets);
  state.lastTurn = std::min(in.number(), kLatestLastTurn);
  state.playerCount = in.whole(2, kMaxPlayers);
  state.planetCount = in.whole(state.playerCount, kMaxPlanets);
  state.reservedA = in.number();
  state.tickerEnabled = in.whole(0, 1);
  state.reservedB = in.number();
  if (in.failed()) return std::nullopt;
  for (int x = 0; x <= state.mapWidth; ++x) {
    for (int y = 0; y <= state.mapHeight; ++y) state.occupancyGrid[x][y] = in.whole(0, state.planetCount);
  }
  readPlayers(in, state);
  readPlanets(in, state);
  readFleets(in, state);
  if (in.failed() || !mapAgrees(state) || !fleetsInOrder(state) || !someoneOwnsAPlanet(state)) return std::nullopt;
  return state;
}

bool loadSavedGameText(GameState& state, std::string_view text) {
  auto loaded = readSavedGame(text, state);
  if (!loaded) return false;
  state = std::move(*loaded);
  return true;
}

}  // namespace starwrest
