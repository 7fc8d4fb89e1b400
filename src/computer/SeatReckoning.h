#pragma once

#include <array>
#include <optional>

#include "computer/PlayingStyle.h"
#include "computer/SeatView.h"

namespace starwrest {

// What a level reckons from a seat's view: how far planets lie, what an
// attack needs and earns, which opponent leads, and what each own planet
// must keep against the strikes it could meet.
class SeatReckoning {
 public:
  SeatReckoning(const SeatView& view, const PlayingStyle& style);

  const SeatView& view() const { return view_; }
  const PlayingStyle& style() const { return style_; }
  const SeenPlanet& planet(int p) const { return view_.planets[static_cast<std::size_t>(p)]; }
  bool mine(int p) const { return planet(p).owner == view_.player; }
  bool neutral(int p) const { return planet(p).owner == 0; }
  // An opponent's planet.
  bool rival(int p) const { return !mine(p) && !neutral(p); }

  float distance(int a, int b) const;
  // The resolutions a fleet from a needs to land on b.
  int arrival(int a, int b) const;
  // Resolutions still to come, this turn's included.
  double resolutionsLeft() const { return starwrest::resolutionsLeft(view_); }

  // Attackers from `source` that take `target` when they land after k
  // resolutions.
  int needed(int source, int target, int k) const;
  // What taking the planet after k resolutions adds to the final score; a
  // planet of the strongest rival is also taken from the one to beat.
  double worth(int target, int k) const;
  // What a strike of these ships landing after k resolutions earns for
  // each ship it takes and each turn of travel.
  double merit(int target, int k, int ships) const { return worth(target, k) / (ships + style_.travelCost * k); }
  // The ships an own planet keeps against what could land on it.
  int held(int p) const { return held_[static_cast<std::size_t>(p)]; }
  // What it keeps when the rival planet `taken` strikes no more.
  int heldWithout(int p, int taken) const;
  // Whether ships seen leaving an opponent's planet could land on the planet
  // by that resolution, more than it holds by then.
  bool threatenedUntil(int p, int resolution) const;
  // Whether ships could land on the planet in this resolution: launches seen
  // that land now, or ships any opponent's planet in reach sends now.
  bool reachableNow(int p) const;
  // The share of his ships each player is reckoned to leave at home.
  const std::array<double, kMaxPlayers + 1>& keeps() const { return keeps_; }
  // Takes the ships each planet of the owner sends this turn as known: a
  // strike on it reckons with what they leave there instead of his share.
  void foreseeSends(const std::array<int, kMaxPlanets + 1>& sent, int owner);
  // How near the planet lies to the nearest planet still to take.
  float frontDistance(int p) const;

 private:
  double defenceKill(int p) const;
  double keptShare(int p) const;
  bool takesNearest(int p) const;
  int landing(const SeenLaunch& launch, int target) const;
  void estimateKeeps();
  int strongestRival() const;
  int rivalsOnTable() const;
  double aimChance(const SeenLaunch& launch, int p) const;
  int guardAgainstLaunches(int p) const;
  int guardAgainstStrikes(int p, int taken) const;

  const SeatView& view_;
  PlayingStyle style_;
  std::array<double, kMaxPlayers + 1> keeps_{};
  int leader_ = 0;
  // Whether one opponent alone is left to beat.
  bool duel_ = false;
  std::array<int, kMaxPlanets + 1> launchGuard_{};
  std::array<int, kMaxPlanets + 1> held_{};
  // The share of its shown ships each rival planet keeps by his foreseen
  // orders, where they are foreseen.
  std::array<std::optional<double>, kMaxPlanets + 1> foreseenKeeps_{};
};

}  // namespace starwrest
