#pragma once

#include "computer/ComputerLevel.h"

namespace starwrest {

// How a level plays. The levels see and get the same; they differ in what
// they weigh and how far they plan.
struct PlayingStyle {
  // Sizes each attack to the defence it expects; without it the planet with
  // the most ships sends most of them to the nearest planet it does not own,
  // a neutral one first.
  bool weighOdds = true;
  // Ships it reckons with on a neutral planet, whose figures nobody sees:
  // 1 to 10 lie there.
  double neutralDefenders = 7;
  // Kill percentage it expects a defence to add to the planet's own: each
  // arrival rolls 11 to 35.
  double defenceBonus = 30;
  // Extra attackers for the luck of the dice, in units of the square root
  // of the defenders.
  double margin = 1;
  // Sends up to this many times the attackers needed against an enemy
  // planet, so that the survivors hold it against the strike back; a bigger
  // fleet also loses fewer ships on the way in.
  double overkill = 1;
  // The same against a neutral planet, which never strikes back.
  double neutralOverkill = 1;
  // Joins the spare ships of several planets, each arriving within
  // jointReach resolutions, against a target none of them takes alone.
  bool joinStrikes = false;
  int jointReach = 3;
  // Share of the ships shown on an enemy planet at turn start that it
  // expects still there when its strike lands: a player who attacks sends
  // most of them away in the same turn.
  double enemyKeeps = 1;
  // Holds ships on a planet that ships seen leaving an opponent's planet
  // could reach in this resolution, enough to beat them, when what the
  // planet is worth times the chance that they head there outweighs the
  // ships held at this many points each; 0 holds none.
  double heldShipCost = 0;
  // Moves idle ships to a near own planet closer to the planets still to
  // take, where the next strikes start.
  bool forward = false;
  // Moves them only to a planet that ships seen leaving an opponent's planet
  // cannot take before they land there.
  bool forwardOutOfReach = false;
  // In the last turn sends the spare ships of planets nothing can reach
  // then to an own planet too far to arrive before the game ends: ships in
  // flight count more.
  bool lastShipsInFlight = false;
};

PlayingStyle playingStyle(ComputerLevel level);

}  // namespace starwrest
