#pragma once

#include "computer/ComputerLevel.h"
#include "setup/NeutralPlanets.h"

namespace starwrest {

// How a level plays. The levels see and get the same; they differ in what
// they weigh and how far they plan.
struct PlayingStyle {
  // Sizes each attack to the defence it expects; without it the planet with
  // the most ships sends most of them to the nearest planet it does not own,
  // a neutral one first.
  bool weighOdds = true;
  // Ships it reckons with on a neutral planet, whose figures nobody sees:
  // more than the setup puts there on average.
  double neutralDefenders = kNeutralShips.highest() - 3;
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
  // Reckons that a player seen emptying his planets sends a planet's ships
  // at the nearest planet he does not own once they can take it, and keeps
  // them otherwise: a strike on that planet meets what it produces
  // meanwhile, or every ship it shows.
  bool nearestStrikes = false;
  // With one rival left on the table, sizes a strike on his planet bolder
  // by this many units of the square root of the defenders for each share
  // of his ships he was seen sending away: in a game of two every ship he
  // loses counts as much as one of its own, and the more he sends away the
  // likelier the planet is emptier still when the strike lands.
  double duelDaring = 0;
  // In a duel, takes this share off the rival's kept share when each of his
  // planets kept all its ships or none (less as they kept alike shares).
  double allOrNothing = 0;
  // Holds ships on a planet that ships seen leaving an opponent's planet
  // could reach in this resolution, enough to beat them, when what the
  // planet is worth times the chance that they head there outweighs the
  // ships held at this many points each; 0 holds none.
  double heldShipCost = 0;
  // Such ships head for any planet of another player they can still reach,
  // the nearer the likelier: the chance falls with the resolutions to it
  // raised to this power (0: all alike).
  double aimFalloff = 0;
  // Keeps on a planet what a strike that could land on it within this many
  // resolutions would need to take it; 0 keeps none. An opponent sizes his
  // strike from what the planet showed: the share of it his strikes on
  // other players' planets were seen to bring, strikeShare before any was
  // seen, and no more than his planets in reach show.
  int strikeReach = 0;
  double strikeShare = 1;
  // Turns of travel weigh like this many ships when attacks are compared.
  double travelCost = 3;
  // Moves idle ships to a near own planet closer to the planets still to
  // take, where the next strikes start.
  bool forward = false;
  // Moves them only to a planet that ships seen leaving an opponent's planet
  // cannot take before they land there.
  bool forwardOutOfReach = false;
  // Moves idle ships instead to a near own planet whose kill percentage is
  // at least this many times their planet's: a fleet fights with the kill
  // percentage of the planet it leaves, so they strike harder from there;
  // 0 moves none for that.
  double strongerKill = 0;
  // In the last turn sends the spare ships of planets nothing can reach
  // then to an own planet too far to arrive before the game ends: ships in
  // flight count more.
  bool lastShipsInFlight = false;
  // Plays its plan through this many resolutions ahead, and a few changes
  // to it (striking back, striking planets emptied by their launches,
  // holding a planet against a strike it can beat, keeping nothing against
  // the strikes the table allows), and sends the one that leaves the seat
  // furthest ahead of the best other player; 0 sends the plan as it is.
  int lookAhead = 0;
  // Foresees the orders of this turn of a rival whose launches were, on
  // average, at least this alike to what the normal level would have sent,
  // by playing the normal level from what his seat shows: the look-ahead
  // plays them, and a strike on his planet reckons with the ships they
  // leave there; 0 foresees none.
  double mirrorLikeness = 0;
};

PlayingStyle playingStyle(ComputerLevel level);

}  // namespace starwrest
