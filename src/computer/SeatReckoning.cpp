#include "computer/SeatReckoning.h"

#include <algorithm>
#include <cmath>

#include "computer/BattleOdds.h"
#include "computer/FleetWatch.h"
#include "computer/NearestOther.h"
#include "resolution/Standings.h"
#include "resolution/TurnResolution.h"
#include "setup/NeutralPlanets.h"
#include "turn/FleetOrder.h"

namespace starwrest {

namespace {

// A planet of an opponent who is not the strongest counts this much more
// than a neutral one.
constexpr double kOtherEnemyWeight = 1.3;
// Attackers added, in units of the square root of the defenders, against
// a neutral planet whose ships a report showed: only the dice are unknown.
constexpr double kKnownNeutralMargin = 2;
// Farther than any two planets lie apart.
constexpr float kFar = 100;

// How far an opponent's planets went to all or nothing, from 0 when each
// kept the same share of its ships to 1 when each kept all or none: one
// less the mean of share x (1 - share) over his planets against what it
// would be if each had kept the mean share.
double allOrNothing(double meanShare, double meanMixed) {
  if (meanShare <= 0 || meanShare >= 1) return 0;
  return 1 - meanMixed / (meanShare * (1 - meanShare));
}

}  // namespace

SeatReckoning::SeatReckoning(const SeatView& view, const PlayingStyle& style) : view_(view), style_(style) {
  leader_ = strongestRival();
  duel_ = rivalsOnTable() == 1;
  estimateKeeps();
  for (int p = 1; p <= view.planetCount; ++p) {
    if (!mine(p)) continue;
    launchGuard_[static_cast<std::size_t>(p)] = style_.heldShipCost > 0 ? guardAgainstLaunches(p) : 0;
    held_[static_cast<std::size_t>(p)] = heldWithout(p, 0);
  }
}

float SeatReckoning::distance(int a, int b) const {
  return fleetDistance(planet(a).mapX, planet(a).mapY, planet(b).mapX, planet(b).mapY);
}

int SeatReckoning::arrival(int a, int b) const { return resolutionsBetween(planet(a), planet(b)); }

// The kill percentage a planet defends with. A neutral planet's is not
// shown: it is taken as the average, and the ships expected there are
// reckoned on the safe side.
double SeatReckoning::defenceKill(int p) const {
  if (neutral(p)) return kNeutralKill.mean() + kAverageDefenceBonus;
  return std::min<double>(kHighestDefenderKill, planet(p).killPercent + style_.defenceBonus);
}

// The ships on a neutral planet no report has shown are a guess already: no
// margin is added to it. Of an enemy planet's shown ships counts the share
// its owner is reckoned to leave at home, and what it produces until then;
// in a duel the strike is the bolder the less he leaves.
int SeatReckoning::needed(int source, int target, int k) const {
  const double attackerKill = planet(source).killPercent;
  if (neutral(target)) {
    const auto& seen = view_.neutralShips[static_cast<std::size_t>(target)];
    const double defenders = seen ? *seen : style_.neutralDefenders;
    return attackersNeeded(defenders, defenceKill(target), attackerKill, seen ? kKnownNeutralMargin : 0);
  }
  const SeenPlanet& aim = planet(target);
  const double keeps = keptShare(target);
  const double defenders = keeps * aim.shipsAtTurnStart + aim.production * (k - 1);
  const double margin = style_.margin - (duel_ ? style_.duelDaring * (1 - keeps) : 0);
  return attackersNeeded(defenders, defenceKill(target), attackerKill, margin);
}

// The share of its ships a rival planet is reckoned to keep this turn: what
// his foreseen orders leave there, or his own share, or, for a player who
// empties his planets, all or nothing as its ships take the nearest planet he
// does not own or not.
double SeatReckoning::keptShare(int p) const {
  if (const auto foreseen = foreseenKeeps_[static_cast<std::size_t>(p)]) return *foreseen;
  const int owner = planet(p).owner;
  if (style_.nearestStrikes && emptiesPlanets(view_, owner)) {
    return takesNearest(p) ? 0 : 1;
  }
  return keeps_[static_cast<std::size_t>(owner)];
}

// Whether the ships the planet shows take the nearest planet its owner does
// not own, as the table lets him reckon it: a neutral planet no report has
// shown holds what the style reckons there, on an average defence roll.
// Once his send ratio was seen, whether they are more than that ratio times
// what the nearest planet shows, as he reckons it.
bool SeatReckoning::takesNearest(int p) const {
  const int owner = planet(p).owner;
  const int nearest = nearestOther(
      view_.planetCount, p, [&](int q) { return planet(q).owner; }, [&](int a, int b) { return distance(a, b); });
  if (nearest == 0) return false;
  const SeenPlanet& aim = planet(nearest);
  if (const auto ratio = view_.nearestSendRatio[static_cast<std::size_t>(owner)]) {
    return planet(p).shipsAtTurnStart > *ratio * shownToSendRatio(aim.owner, aim.shipsAtTurnStart);
  }
  double defenders = aim.shipsAtTurnStart + aim.production * (arrival(p, nearest) - 1);
  double kill = aim.killPercent;
  if (aim.owner == 0) {
    defenders = view_.neutralShips[static_cast<std::size_t>(nearest)].value_or(style_.neutralDefenders);
    kill = kNeutralKill.mean();
  }
  return attackersNeeded(defenders, averageDefenceKill(kill), planet(p).killPercent, 0) < planet(p).shipsAtTurnStart;
}

// The share of its ships each opponent left at home last turn: what each
// of his planets shows now, less what it produced, against what it showed
// the turn before, weighed by that. Without that table, or below it, the
// style's guess. In the first turn nobody has sent anything yet, and every
// ship shown counts. In a duel a rival whose planets each kept all or sent
// all is reckoned to keep less: a strike sized for his average share is too
// big for a planet he emptied and too small for one he did not, so it is
// sized nearer the empty one.
void SeatReckoning::estimateKeeps() {
  if (view_.turn == 1) {
    keeps_.fill(1);
    return;
  }
  std::array<double, kMaxPlayers + 1> before{};
  std::array<double, kMaxPlayers + 1> kept{};
  std::array<double, kMaxPlayers + 1> mixed{};
  if (view_.earlierTurn == view_.turn - 1) {
    for (int p = 1; p <= view_.planetCount; ++p) {
      const SeenPlanet& seen = planet(p);
      const SeenPlanet& earlier = view_.earlier[static_cast<std::size_t>(p)];
      if (seen.owner == 0 || seen.owner != earlier.owner || earlier.shipsAtTurnStart == 0) continue;
      const auto q = static_cast<std::size_t>(seen.owner);
      const double shown = earlier.shipsAtTurnStart;
      const double share = std::min(1.0, std::max(0, seen.shipsAtTurnStart - seen.production) / shown);
      before[q] += shown;
      kept[q] += shown * share;
      mixed[q] += shown * share * (1 - share);
    }
  }
  const double gamble = duel_ ? style_.allOrNothing : 0;
  for (std::size_t q = 0; q < keeps_.size(); ++q) {
    const double share = before[q] > 0 ? kept[q] / before[q] : 0;
    keeps_[q] = std::max(style_.enemyKeeps, share * (1 - gamble * allOrNothing(share, mixed[q] / std::max(1.0, before[q]))));
  }
}

// How many opponents hold a planet: those still in the game, as far as the
// table tells (a player left with fleets alone shows nothing).
int SeatReckoning::rivalsOnTable() const {
  std::array<bool, kMaxPlayers + 1> holds{};
  for (int p = 1; p <= view_.planetCount; ++p) {
    if (rival(p)) holds[static_cast<std::size_t>(planet(p).owner)] = true;
  }
  return static_cast<int>(std::count(holds.begin(), holds.end(), true));
}

// The opponent whose planets show the highest score: the one to beat.
int SeatReckoning::strongestRival() const {
  std::array<double, kMaxPlayers + 1> shown{};
  for (int p = 1; p <= view_.planetCount; ++p) {
    if (!rival(p)) continue;
    const SeenPlanet& seen = planet(p);
    shown[static_cast<std::size_t>(seen.owner)] += planetPoints(seen.production, seen.killPercent) + seen.shipsAtTurnStart;
  }
  return static_cast<int>(std::max_element(shown.begin(), shown.end()) - shown.begin());
}

double SeatReckoning::worth(int target, int k) const {
  const double producing = resolutionsLeft() - k + 1;
  if (producing <= 0) return 0;
  const double production = neutral(target) ? kNeutralProduction.mean() : planet(target).production;
  const double kill = neutral(target) ? kNeutralKill.mean() : planet(target).killPercent;
  const double value = planetPoints(production, kill) + production * producing;
  if (neutral(target)) return value;
  return planet(target).owner == leader_ ? 2 * value : kOtherEnemyWeight * value;
}

int SeatReckoning::landing(const SeenLaunch& launch, int target) const {
  return starwrest::landing(view_.planets, launch, target);
}

// The chance that the launch heads for the planet: it could head for any
// planet of another player it can still reach, the nearer the likelier.
double SeatReckoning::aimChance(const SeenLaunch& launch, int p) const {
  const auto weight = [&](int t) {
    if (t == launch.source || planet(t).owner == launch.owner || landing(launch, t) < view_.turn) return 0.0;
    return std::pow(static_cast<double>(arrival(launch.source, t)), -style_.aimFalloff);
  };
  double all = 0;
  for (int t = 1; t <= view_.planetCount; ++t) all += weight(t);
  return all > 0 ? weight(p) / all : 0;
}

// The ships the planet holds back against the launches seen that could land
// on it in this resolution, when what it is worth times the chance that
// they head there outweighs the ships held.
int SeatReckoning::guardAgainstLaunches(int p) const {
  const double production = planet(p).production;
  const double holding = planetPoints(production, planet(p).killPercent) + production * resolutionsLeft();
  const double defence = averageDefenceKill(planet(p).killPercent);
  int held = 0;
  for (const SeenLaunch& launch : view_.launches) {
    if (landing(launch, p) != view_.turn) continue;
    const int ships = attackersNeeded(launch.ships, launch.killPercent, defence, 0);
    if (holding * aimChance(launch, p) > style_.heldShipCost * ships) held = std::max(held, ships);
  }
  return held;
}

int SeatReckoning::heldWithout(int p, int taken) const {
  const int kept = std::max(launchGuard_[static_cast<std::size_t>(p)], guardAgainstStrikes(p, taken));
  return std::min(kept, planet(p).ships);
}

// The ships the planet keeps against a strike that could land on it within
// strikeReach resolutions from an opponent's planets in reach: the share of
// what the planet showed that his strikes were seen to bring, no more than
// those planets show, plus what the planet produces before it lands; beaten
// on an average defence roll. A strike it cannot beat is not waited for.
// A planet the seat takes this turn, `taken`, strikes no more.
int SeatReckoning::guardAgainstStrikes(int p, int taken) const {
  if (style_.strikeReach == 0) return 0;
  const double defence = averageDefenceKill(planet(p).killPercent);
  const SeenPlanet& own = planet(p);
  int keep = 0;
  for (int h = 1; h <= style_.strikeReach; ++h) {
    std::array<double, kMaxPlayers + 1> attackers{};
    std::array<double, kMaxPlayers + 1> killSum{};
    for (int q = 1; q <= view_.planetCount; ++q) {
      if (q == taken || !rival(q) || arrival(q, p) > h) continue;
      attackers[static_cast<std::size_t>(planet(q).owner)] += planet(q).shipsAtTurnStart;
      killSum[static_cast<std::size_t>(planet(q).owner)] +=
          static_cast<double>(planet(q).shipsAtTurnStart) * planet(q).killPercent;
    }
    for (std::size_t q = 1; q < attackers.size(); ++q) {
      if (attackers[q] <= 0) continue;
      const double share = view_.strikeShare[q].value_or(style_.strikeShare);
      const double strike = std::min(attackers[q], share * own.shipsAtTurnStart + own.production * (h - 1));
      const int defenders = defendersNeeded(strike, killSum[q] / attackers[q], defence, style_.margin) -
                            own.production * (h - 1);
      // A strike that the planet's ships cannot beat is not waited for.
      if (defenders > own.ships) continue;
      keep = std::max(keep, defenders);
    }
  }
  return keep;
}

bool SeatReckoning::threatenedUntil(int p, int resolution) const {
  const double defence = averageDefenceKill(planet(p).killPercent);
  for (const SeenLaunch& launch : view_.launches) {
    const int lands = landing(launch, p);
    if (lands < view_.turn || lands > resolution) continue;
    const int held = planet(p).ships + planet(p).production * (lands - view_.turn);
    if (attackersNeeded(launch.ships, launch.killPercent, defence, 0) > held) return true;
  }
  return false;
}

bool SeatReckoning::reachableNow(int p) const {
  for (const SeenLaunch& launch : view_.launches) {
    if (landing(launch, p) == view_.turn) return true;
  }
  for (int q = 1; q <= view_.planetCount; ++q) {
    if (rival(q) && arrival(q, p) == 1) return true;
  }
  return false;
}

void SeatReckoning::foreseeSends(const std::array<int, kMaxPlanets + 1>& sent, int owner) {
  for (int p = 1; p <= view_.planetCount; ++p) {
    const SeenPlanet& seen = planet(p);
    if (seen.owner != owner || seen.shipsAtTurnStart == 0) continue;
    foreseenKeeps_[static_cast<std::size_t>(p)] =
        std::max(0.0, 1.0 - static_cast<double>(sent[static_cast<std::size_t>(p)]) / seen.shipsAtTurnStart);
  }
}

float SeatReckoning::frontDistance(int p) const {
  float nearest = kFar;
  for (int t = 1; t <= view_.planetCount; ++t) {
    if (!mine(t)) nearest = std::min(nearest, distance(p, t));
  }
  return nearest;
}

}  // namespace starwrest
