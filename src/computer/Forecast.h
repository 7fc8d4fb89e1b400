#pragma once

#include <array>
#include <optional>
#include <vector>

#include "computer/ComputerOrders.h"
#include "computer/SeatView.h"

namespace starwrest {

using ForeseenOrders = std::array<std::optional<std::vector<ComputerOrder>>, kMaxPlayers + 1>;

// What the next few resolutions would bring if the seat sent a set of
// orders now, reckoned from its view alone: fleets fly as the game moves
// them, planets produce, and every battle ends in its expected result. The
// other players are played by a simple rule (each planet strikes the best
// planet in reach it can take, keeping the share of its ships its owner was
// seen to keep at home; a player seen emptying his planets sends each one's
// ships at its nearest planet past the ratio he was seen to send at), and so,
// by the first rule, is the seat after this turn.
class Forecast {
 public:
  // `keeps` holds, for each player, the share of his ships he was seen to
  // leave at home.
  // `foreseen` holds, for a player whose orders of this turn the seat
  // foresees, those orders; the others play by the rule.
  Forecast(const SeatView& view, const std::array<double, kMaxPlayers + 1>& keeps, const ForeseenOrders& foreseen = {});

  // The seat's score less the best other player's after `horizon`
  // resolutions, or fewer when the game ends before, with every planet's
  // production until the end of the game counted.
  double margin(const std::vector<ComputerOrder>& orders, int horizon) const;
  // Changes to a plan, for the forecast to weigh. A player the forecast
  // plays as keeping nothing empties the planets he strikes from:
  // - each own planet the orders leave to fall to such a player sends all
  //   its ships instead at the planet that strikes it, when they land there
  //   within two resolutions;
  std::vector<ComputerOrder> counterstrikes(const std::vector<ComputerOrder>& orders) const;
  // - the ships the orders leave on own planets go to the planets such
  //   players empty now, where they land within two resolutions;
  std::vector<ComputerOrder> strikesOnEmptied(const std::vector<ComputerOrder>& orders) const;
  // - each own planet the orders leave to fall to a player who keeps ships
  //   at home, and so strikes with a part of his, keeps all its ships.
  std::vector<ComputerOrder> holdAgainstPartStrikes(const std::vector<ComputerOrder>& orders) const;

 private:
  struct Body {
    int owner = 0;
    double ships = 0;
    double production = 0;
    double kill = 0;
  };
  struct Flight {
    int owner = 0;
    int source = 0;
    int target = 0;
    double ships = 0;
    double kill = 0;
    float distanceLeft = 0;
  };
  struct Board {
    std::array<Body, kMaxPlanets + 1> bodies{};
    std::vector<Flight> flights;
  };

  // The board with the orders sent.
  Board played(const std::vector<ComputerOrder>& orders) const;
  // One resolution of the board: countdown, arrivals, production.
  void resolve(Board& board) const;
  // Each player's score on the board, as the standings count it, with the
  // production of `resolutionsAfter` more resolutions.
  std::array<double, kMaxPlayers + 1> scores(const Board& board, double resolutionsAfter) const;
  bool mine(int p) const;
  // Whether the forecast plays the player as keeping nothing at home.
  bool allOut(int player) const;
  // Who takes each own planet in this resolution if the orders go; 0 for
  // those that stay the seat's.
  std::array<int, kMaxPlanets + 1> takers(const std::vector<ComputerOrder>& orders) const;
  // The ships the orders leave on each own planet.
  std::array<int, kMaxPlanets + 1> unsent(const std::vector<ComputerOrder>& orders) const;
  void launch(Board& board, int player, int source, int target, double ships) const;
  void playRule(Board& board, int player, const Board& shown) const;
  void playNearestRule(Board& board, int player, const Board& shown) const;
  void arrive(Board& board, const Flight& flight) const;
  int arrival(int a, int b) const { return arrival_[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]; }
  float distance(int a, int b) const { return distance_[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]; }

  const SeatView& view_;
  std::array<double, kMaxPlayers + 1> keeps_{};
  std::array<std::array<float, kMaxPlanets + 1>, kMaxPlanets + 1> distance_{};
  std::array<std::array<int, kMaxPlanets + 1>, kMaxPlanets + 1> arrival_{};
  double resolutionsLeft_ = 0;
  Board start_;
  // The flights of the start from this one on are the others' launches of
  // this turn.
  std::size_t launchedNow_ = 0;
};

}  // namespace starwrest
