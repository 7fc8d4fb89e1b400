#include "computer/ComputerOrders.h"

#include <algorithm>
#include <array>
#include <utility>

#include "computer/Forecast.h"
#include "computer/PlayingStyle.h"
#include "computer/RivalView.h"
#include "computer/SeatReckoning.h"

namespace starwrest {

namespace {

// Spare ships below this stay where they are rather than travel.
constexpr int kSmallestTransfer = 5;

// Chooses the orders of one entry from what the reckoning tells: attacks,
// then moves of idle ships, with the ships each planet keeps left alone.
class Planner {
 public:
  Planner(const SeatView& view, const PlayingStyle& style, RandomSource& random)
      : board_(view, style), random_(random) {
    for (const OwnFleet& fleet : view.fleets) at(heading_, fleet.destination) += fleet.ships;
    for (int p = 1; p <= view.planetCount; ++p) {
      if (board_.mine(p)) at(spare_, p) = board_.planet(p).ships - board_.held(p);
    }
  }

  const SeatReckoning& board() const { return board_; }
  // Strikes on the rival's planets reckon with the ships his foreseen
  // orders leave there.
  void foresee(const std::vector<ComputerOrder>& orders, int rival) {
    board_.foreseeSends(sendsOf(orders), rival);
  }

  std::vector<ComputerOrder> plan() {
    const PlayingStyle& style = board_.style();
    if (style.weighOdds) {
      attackWeighed();
      if (style.joinStrikes) attackJointly();
    } else {
      attackBlindly();
    }
    if (style.forward) moveForward();
    if (style.lastShipsInFlight && board_.resolutionsLeft() == 1) flyPastTheEnd();
    return orders_;
  }

 private:
  static int& at(std::array<int, kMaxPlanets + 1>& table, int p) { return table[static_cast<std::size_t>(p)]; }
  int planets() const { return board_.view().planetCount; }
  int spare(int p) { return at(spare_, p); }
  // The ships a strike on t may take from p: its spare ones, and those it
  // keeps against t if t is a rival planet the strike takes.
  int available(int p, int t) {
    if (!board_.rival(t)) return spare(p);
    return spare(p) + board_.held(p) - board_.heldWithout(p, t);
  }
  // A planet no fleet of the seat heads for yet.
  bool open(int t) { return !board_.mine(t) && at(heading_, t) == 0; }

  void send(int source, int destination, int ships) {
    orders_.push_back({source, destination, ships});
    at(spare_, source) -= ships;
    at(heading_, destination) += ships;
  }

  struct Strike {
    int source = 0;
    int target = 0;
    int ships = 0;
    double merit = 0;
  };

  // The best attack that one planet can make alone, by worth per ship and
  // per turn of travel, sized to the defence expected when it lands.
  Strike bestStrike() {
    Strike best;
    for (int t = 1; t <= planets(); ++t) {
      if (!open(t)) continue;
      for (int s = 1; s <= planets(); ++s) {
        if (!board_.mine(s)) continue;
        const int k = board_.arrival(s, t);
        const int ships = board_.needed(s, t, k);
        if (ships > available(s, t)) continue;
        const double merit = board_.merit(t, k, ships) * (1 + 0.05 * random_.next());
        if (merit > best.merit) best = {s, t, ships, merit};
      }
    }
    return best;
  }

  // A planet that has just been taken is held by the survivors of the
  // attack, so more than the bare need goes; a neutral planet needs less of
  // that than an enemy one, which can strike back.
  void attackWeighed() {
    for (;;) {
      const Strike strike = bestStrike();
      if (strike.merit <= 0) return;
      const PlayingStyle& style = board_.style();
      const double overkill = board_.neutral(strike.target) ? style.neutralOverkill : style.overkill;
      const int more = static_cast<int>(strike.ships * overkill);
      const int ships = std::min(available(strike.source, strike.target), more);
      send(strike.source, strike.target, std::max(strike.ships, ships));
    }
  }

  // The best attack on one target by the spare ships of several planets,
  // the nearest first, sized to the defence when the last of them lands:
  // they all land before the planet produces again if they arrive in the
  // same resolution, and the first ones wear the defence down otherwise.
  Strike bestJointStrike(std::vector<int>& sources) {
    Strike best;
    std::vector<int> order;
    for (int t = 1; t <= planets(); ++t) {
      if (!open(t)) continue;
      order.clear();
      for (int s = 1; s <= planets(); ++s) {
        if (board_.mine(s) && spare(s) > 0 && board_.arrival(s, t) <= board_.style().jointReach) order.push_back(s);
      }
      std::sort(order.begin(), order.end(), [&](int a, int b) { return board_.arrival(a, t) < board_.arrival(b, t); });
      int ships = 0;
      for (std::size_t i = 0; i < order.size(); ++i) {
        const int s = order[i];
        const int k = board_.arrival(s, t);
        ships += spare(s);
        if (i == 0 || ships < board_.needed(s, t, k)) continue;
        const double merit = board_.merit(t, k, ships);
        if (merit > best.merit) {
          best = {s, t, ships, merit};
          sources.assign(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
        break;
      }
    }
    return best;
  }

  void attackJointly() {
    std::vector<int> sources;
    for (;;) {
      sources.clear();
      const Strike strike = bestJointStrike(sources);
      if (strike.merit <= 0) return;
      for (const int s : sources) send(s, strike.target, spare(s));
    }
  }

  // The planet with the most ships sends most of them to the nearest
  // neutral planet that no fleet of its own is heading for; when there is
  // none left, to the nearest planet it does not own.
  void attackBlindly() {
    int source = 0;
    for (int p = 1; p <= planets(); ++p) {
      if (board_.mine(p) && (source == 0 || spare(p) > spare(source))) source = p;
    }
    if (source == 0 || spare(source) < 2) return;
    int target = 0;
    for (int t = 1; t <= planets(); ++t) {
      if (!open(t)) continue;
      const auto nearer = [&](int p) { return std::pair(!board_.neutral(p), board_.distance(source, p)); };
      if (target == 0 || nearer(t) < nearer(target)) target = t;
    }
    if (target == 0) return;
    const double share = 0.7 + 0.3 * random_.next();
    send(source, target, std::max(1, static_cast<int>(spare(source) * share)));
  }

  // Idle ships move to a near own planet closer to the planets still to
  // take, so that they join the next strike from there, or, for a style
  // that weighs it, to one whose kill percentage makes them strike harder.
  void moveForward() {
    std::array<float, kMaxPlanets + 1> front{};
    for (int p = 1; p <= planets(); ++p) {
      if (board_.mine(p)) front[static_cast<std::size_t>(p)] = board_.frontDistance(p);
    }
    for (int s = 1; s <= planets(); ++s) {
      if (!board_.mine(s) || spare(s) < kSmallestTransfer) continue;
      int best = s;
      int strongest = s;
      for (int f = 1; f <= planets(); ++f) {
        if (!reachesInTime(s, f)) continue;
        if (front[static_cast<std::size_t>(f)] + 1 < front[static_cast<std::size_t>(best)]) best = f;
        if (board_.planet(f).killPercent > board_.planet(strongest).killPercent) strongest = f;
      }
      const double strongerKill = board_.style().strongerKill;
      if (strongerKill > 0 && board_.planet(strongest).killPercent >= strongerKill * board_.planet(s).killPercent) {
        best = strongest;
      }
      if (best != s) send(s, best, spare(s));
    }
  }

  // Whether idle ships of s may move to the own planet f: it lies near, they
  // land in time to strike from there, and (for a careful style) no ships
  // seen leaving an opponent's planet take it before.
  bool reachesInTime(int s, int f) {
    if (!board_.mine(f) || board_.arrival(s, f) > 2) return false;
    if (board_.arrival(s, f) + 1 > board_.resolutionsLeft()) return false;
    const int lands = board_.view().turn + board_.arrival(s, f) - 1;
    return !(board_.style().forwardOutOfReach && board_.threatenedUntil(f, lands));
  }

  // In the last turn ships in flight count more than ships at base: the
  // spare ships of a planet nothing can reach now leave on a journey that
  // outlasts the game. It ends at an own planet, so that they only join it
  // when the players have the remaining conflicts resolved.
  void flyPastTheEnd() {
    for (int s = 1; s <= planets(); ++s) {
      if (!board_.mine(s) || spare(s) <= 0 || board_.reachableNow(s)) continue;
      int destination = 0;
      for (int d = 1; d <= planets(); ++d) {
        if (!board_.mine(d) || board_.arrival(s, d) == 1) continue;
        if (destination == 0 || board_.distance(s, d) < board_.distance(s, destination)) destination = d;
      }
      if (destination != 0) send(s, destination, spare(s));
    }
  }

  SeatReckoning board_;
  RandomSource& random_;
  std::array<int, kMaxPlanets + 1> spare_{};
  std::array<int, kMaxPlanets + 1> heading_{};
  std::vector<ComputerOrder> orders_;
};

// The style without its keeping of ships against the strikes the table
// allows and without its reckoning of emptied planets by their nearest
// targets, for the forecast to weigh what they bring.
PlayingStyle plainer(const PlayingStyle& style) {
  PlayingStyle plain = style;
  plain.strikeReach = 0;
  plain.nearestStrikes = false;
  return plain;
}

// The orders of this turn of each rival who plays like the normal level,
// as that level would give them from what his seat shows.
ForeseenOrders foreseeRivals(const SeatView& view, const PlayingStyle& style) {
  ForeseenOrders foreseen;
  if (style.mirrorLikeness <= 0) return foreseen;
  const PlayingStyle mirrored = playingStyle(ComputerLevel::normal);
  for (int q = 1; q <= kMaxPlayers; ++q) {
    const auto& likeness = view.likeness[static_cast<std::size_t>(q)];
    if (q == view.player || !likeness || *likeness < style.mirrorLikeness) continue;
    foreseen[static_cast<std::size_t>(q)] = foreseenOrders(view, q, mirrored);
  }
  return foreseen;
}

// The plan of the style, the plainer one, or
// one of the changes to the plan, whichever the forecast of the next
// resolutions finds best.
std::vector<ComputerOrder> lookAhead(const SeatView& view, const PlayingStyle& style, RandomSource& random) {
  const ForeseenOrders foreseen = foreseeRivals(view, style);
  const auto plan = [&](const PlayingStyle& played) {
    Planner planner(view, played, random);
    for (int q = 1; q <= kMaxPlayers; ++q) {
      if (foreseen[static_cast<std::size_t>(q)]) planner.foresee(*foreseen[static_cast<std::size_t>(q)], q);
    }
    return planner;
  };
  Planner own = plan(style);
  const std::vector<ComputerOrder> planned = own.plan();
  // A player seen emptying his planets is played keeping nothing, the
  // others keeping at home the share they were seen to keep.
  std::array<double, kMaxPlayers + 1> keeps = own.board().keeps();
  for (int q = 1; q <= kMaxPlayers; ++q) {
    if (emptiesPlanets(view, q)) keeps[static_cast<std::size_t>(q)] = 0;
  }
  const Forecast forecast(view, keeps, foreseen);
  std::vector<ComputerOrder> best = planned;
  double bestMargin = forecast.margin(planned, style.lookAhead);
  const auto weigh = [&](std::vector<ComputerOrder> orders) {
    const double margin = forecast.margin(orders, style.lookAhead);
    if (margin > bestMargin) {
      bestMargin = margin;
      best = std::move(orders);
    }
  };
  weigh(forecast.counterstrikes(planned));
  weigh(forecast.holdAgainstPartStrikes(planned));
  weigh(forecast.strikesOnEmptied(planned));
  weigh(plan(plainer(style)).plan());
  return best;
}

}  // namespace

std::vector<ComputerOrder> decideOrders(const SeatView& view, const PlayingStyle& style, RandomSource& random) {
  if (style.lookAhead > 0) return lookAhead(view, style, random);
  return Planner(view, style, random).plan();
}

std::vector<ComputerOrder> decideOrders(const SeatView& view, ComputerLevel level, RandomSource& random) {
  return decideOrders(view, playingStyle(level), random);
}

}  // namespace starwrest
