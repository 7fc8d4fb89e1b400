/*
 * Composes the messages for the ticker. nextTickerMessage rolls a message number and a player and
 * passes them to tickerMessage, unless the standings are due, in which case standingsLine supplies
 * the text. Both builders look up names, figures and ranks through Quoted and leave the game state
 * unchanged; nextTickerMessage alone uses up random numbers and clears the standings flag.
 */
#include "screen/TickerMessages.h"

#include <array>
#include <cmath>

#include "platform/NumberText.h"

namespace starwrest {

namespace {

// Indexed by player number, not by playerColour, so the order of the lines must follow the
// players. Entry 0 is a filler, as players count from 1.
const std::array<std::string, kMaxPlayers + 1> kColourLines = {
    "",
    "My my, look at all the white out there.  It must be winter in Galaxyland.",
    "My my, look at all the green out there.  It's spring time in Galaxyland.",
    "My my, look at all the red out there.  I guess the commies have finally taken over.",
    "My my, look at all the blue out there.  I guess the smurfs have finally taken over.",
    "My my, look at all the light blue out there.  Chicken Little was right, the sky is falling.",
    "My my, look at all the yellow out there.  Victory is Golden.",
    "My my, look at all the purple out there.  What kind of person would choose purple anyway?",
};

// Starts with two blanks because it is joined directly to the first credit line.
const std::string kContribution =
    "  If this game has given you good evenings, send a contribution to the STARWREST team and keep the galaxy "
    "turning!";

// The figures of the player rows that the messages quote.
struct Quoted {
  // A reference, so a Quoted must not outlive the state it was made from.
  const GameState& state;

  float stat(int player, StatColumn column) const {
    return state.stats[static_cast<std::size_t>(player)][static_cast<std::size_t>(column)];
  }
  // The messages put no blank before a figure and count on freeFormat to supply it.
  std::string text(int player, StatColumn column) const { return freeFormat(stat(player, column)); }
  std::string name(int player) const { return state.players[static_cast<std::size_t>(player)].fullName; }
  // In this column the row is a rank, not a player: row 1 holds the number of the leading player.
  // The table stores floats, so the number is cast back before it can serve as an index.
  int ranked(int rank) const { return static_cast<int>(stat(rank, kRankedPlayer)); }
  std::string leader() const { return name(ranked(1)); }
  std::string runnerUp() const { return name(ranked(2)); }
  // The lowest rank equals the number of players.
  std::string last() const { return name(ranked(state.playerCount)); }

  // A per-fleet average to one decimal, rounded down; " 0" without fleets.
  std::string perFleet(int player, StatColumn column) const {
    const float fleets = stat(player, kFleetsInTransit);
    // Tested before the division, which has no usable result without fleets. The blank in the text
    // matches the figures from freeFormat.
    if (fleets == 0) return " 0";
    // 37 ships in 3 fleets give 12.33; times 10 and rounded down that is 123, and the result is
    // 12.3.
    return freeFormat(std::floor(stat(player, column) / fleets * 10.0f) / 10.0f);
  }
};

}  // namespace

// n selects the message and p is the player that some of them quote; others name players by rank
// or nobody at all. nextTickerMessage rolls n up to kTickerMessageCount, so an added case is
// reached only if that constant covers it. A number without a case gives an empty text.
std::string tickerMessage(const GameState& state, int n, int p) {
  const Quoted q{state};
  switch (n) {
    case 1:
      return "The weather service has issued a severe thunder storm watch for the south eastern galaxy.  Stay tuned "
             "to this channel for further developments.";
    case 2:
      return "For sale:  One used space ship, TIE class fighter.  Only flown on Sundays -- almost like new,  New "
             "atomic drive installed, asking 3000 credits or best offer,  contact Varir at 555-0173.";
    case 3: return "This is Computer Radio, WQXZ, broadcasting in Stereo.";
    case 4:
      return "SWF, blond hair, blue eyes, 5' 8, looking for single male for extra marital fling.  Must be short, "
             "sexy, and strong.  Contact Joan, PO. box 482.";
    case 5: return q.name(p) + " has" + q.text(p, kShipsAtBase) + " ships on his planets.";
    case 6: return q.leader() + ", is that any way to run an empire?";
    case 7: return "I'd say that if everyone ganged up against " + q.leader() + ", you might be able to beat him.";
    case 8:
      return q.name(p) + " has" + q.text(p, kShipsInTransit) +
             " ships in transit.  One of them may be going to YOUR planet!   ooooo";
    case 9: return "It is turn" + freeFormat(static_cast<float>(state.turn)) + ".  Do you know where your ships are?";
    case 10: return q.name(p) + " has" + q.text(p, kPlanets) + " planets.   Isn't that special?";
    case 11: return q.name(p) + " has a total production of" + q.text(p, kTotalProduction) + ".";
    case 12: return q.name(p) + " has a total defense of" + q.text(p, kPlanetKillSum) + ".";
    case 13:
      // The column holds a sum over the player's fleets, so dividing by their number gives the
      // average: 130 over 2 fleets reads 65.
      return "The ships which " + q.name(p) + " currently has attacking have an average kill percentage of" +
             q.perFleet(p, kFleetKillSum) + " ";
    case 14: return q.name(p) + " currently has a score of" + q.text(p, kScore) + "   (impressive, isn't it?)";
    case 15: return q.name(p) + " has an average of" + q.perFleet(p, kShipsInTransit) + " ships per squad.";
    case 16: return q.name(p) + " has no right to be alive this far in the game!";
    case 17: return "Ka Spuck";
    case 18: return "Hey " + q.last() + ",  you had better pray for a revolt!";
    case 19: return "Hey " + q.last() + ", take a lesson from " + q.leader() + ".";
    case 20: return "Comment on life:  He who has the most things when he dies, wins.";
    case 21: return "The difference between the men and the boys is the score at the end of the game";
    case 22: return "Shit happens.";
    case 23: return "It looks like " + q.leader() + " is playing to win.   oooooo.";
    case 24: return "Hint:   Demoralize your opponent -- take his home planet early.";
    case 25: return "just how many licks does it take to get to the tootsie roll center of a tootsie pop?";
    case 26: return "Look to Zelda Quorn for inspiration.";
    case 27: return "Be nice to your galactic neighbor, and he may be nice to you.";
    case 28:
      return "If things look bad, just sit and smile, " + q.leader() + " will attack you soon enough anyway.";
    case 29:
      return "Hey " + q.runnerUp() + " watch out for an attack of MAJOR proportions from " + q.leader() + ".";
    case 30: return state.creditLines[0] + kContribution;
    case 31: return "You always hurt the ones you love";
    case 32:
      // From turn 6 on the line follows the leader's player number; up to turn 5 the leader is
      // called a bully instead.
      if (state.turn > 5) return kColourLines[static_cast<std::size_t>(q.ranked(1))];
      return q.leader() + "'s a bully!  " + q.leader() + "'s a bully!  ";
    case 33:
      return "Look at the person on your left.  Ok, now look at the person on your right.  One of them may not be "
             "here in five turns if " +
             q.leader() + " has his way.";
    default: return "";
  }
}

// Lists the players from the first rank to the last, each as name, colon and score, with two
// blanks to part the entries. Without players the line is empty.
std::string standingsLine(const GameState& state) {
  const Quoted q{state};
  std::string line;
  for (int k = 1; k <= state.playerCount; ++k) {
    const int player = q.ranked(k);
    line += q.name(player) + ":" + q.text(player, kScore) + "  ";
  }
  return line;
}

std::string nextTickerMessage(Game& game) {
  GameState& s = game.state;
  // Both numbers are rolled before the standings are considered, so a call takes two rolls from
  // the message source whichever text it returns. Moving them below the check would change the
  // messages that follow.
  const int n = randomInt(game.messageSource(), kTickerMessageCount);
  const int p = randomInt(game.messageSource(), s.playerCount);
  // In turns 3, 6, 9 and so on the first request gets the standings. Clearing the flag sends later
  // requests to the ordinary messages until it is set again.
  if (s.turn % 3 == 0 && s.standingsTickerDue) {
    s.standingsTickerDue = false;
    return standingsLine(s);
  }
  return tickerMessage(s, n, p);
}

}  // namespace starwrest
