#pragma once

#include <array>
#include <vector>

#include "computer/ComputerOrders.h"
#include "computer/SeatView.h"

namespace starwrest {

// What the next few resolutions would bring if the seat sent a set of
// orders now, reckoned from its view alone: fleets fly as the game moves
// them, planets produce, and every battle ends in its expected result. The
// other players are played by a simple rule (each planet strikes the best
// planet in reach it can take, keeping the share of its ships its owner was
// seen to keep at home), and so is the seat after this turn.
class Forecast {
 public:
  // `keeps` holds, for each player, the share of his ships he was seen to
  // leave at home.
  Forecast(const SeatView& view, const std::array<double, kMaxPlayers + 1>& keeps);

  // The seat's score less the best other player's after `horizon`
  // resolutions, or fewer when the game ends before, with every planet's
  // production until the end of the game counted.
  double margin(const std::vector<ComputerOrder>& orders, int horizon) const;
  // The orders with each own planet that they leave to fall in this
  // resolution to a player who keeps nothing at home sending all its ships
  // instead at the planet that strikes it, which the strike empties, when
  // they land there now.
  std::vector<ComputerOrder> counterstrikes(const std::vector<ComputerOrder>& orders) const;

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

  // The board as the seat expects it when its entry begins, the other
  // players' launches of this turn included.
  const Board& start() const { return start_; }
  // One resolution of the board: countdown, arrivals, production.
  void resolve(Board& board) const;
  // Each player's score on the board, as the standings count it, with the
  // production of `resolutionsAfter` more resolutions.
  std::array<double, kMaxPlayers + 1> scores(const Board& board, double resolutionsAfter) const;

 private:
  void launch(Board& board, int player, int source, int target, double ships) const;
  void playRule(Board& board, int player, const Board& shown) const;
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

// The expected end of a battle: the side whose ships times the square root
// of their kill percentage is larger wins, and loses about the other's
// ships times the kill ratio over the odds of one exchange.
struct BattleResult {
  bool taken = false;
  double ships = 0;
};
BattleResult expectedBattle(double attackers, double attackerKill, double defenders, double defenderKill);

}  // namespace starwrest
