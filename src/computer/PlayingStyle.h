#pragma once

#include "core/ProgramOptions.h"

namespace starwrest {

// How a level plays. The levels see and get the same; they differ in what
// they weigh and how far they plan.
struct PlayingStyle {
  // Sizes each attack to the defence it expects; without it a planet sends
  // part of its ships to the nearest planet it does not own.
  bool weighOdds = true;
  // Fleets it launches at most in one entry.
  int launchesPerTurn = kUnlimited;
  // Ships it expects on a neutral planet, whose figures nobody sees.
  double neutralDefenders = 7;
  // Kill percentage it expects a defence to add to the planet's own: each
  // arrival rolls 11 to 35.
  double defenceBonus = 30;
  // Extra attackers for the luck of the dice.
  double margin = 1;
  // Resolutions ahead it looks for enemy strikes; 0 keeps no reserve.
  int alertResolutions = 2;
  // Part of the threatening enemy force it keeps ships against.
  double reserveShare = 0.6;
  // Sends up to this many times the attackers needed, so that the survivors
  // hold the planet taken.
  double overkill = 1;
  // Gathers ships on one planet for a strike no single planet can make.
  bool gather = false;
  // In the last turn sends idle ships on flights that end after the game.
  bool parkAtEnd = false;

  static constexpr int kUnlimited = 1000;
};

PlayingStyle playingStyle(ComputerLevel level);

}  // namespace starwrest
