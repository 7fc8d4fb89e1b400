/*
 * Closes the game with a fixed sequence of screens. The order matters: countFinalFigures refills
 * the shared player statistics, and showTable then reads both the ranking and the figures from
 * them. The only key wait comes after the situation screen; from there the flashes, the table and
 * the closing text follow without a stop.
 */
#include "resolution/FinalResults.h"

#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "platform/NumberText.h"
#include "resolution/Standings.h"
#include "screen/Boxes.h"
#include "screen/GalaxyMap.h"
#include "screen/KeyWait.h"
#include "screen/TextAt.h"
#include "turn/PlanetTable.h"

namespace starwrest {

namespace {

// Each flash stays on the screen this long, so that it is seen on a fast machine.
constexpr auto kFlashLength = std::chrono::milliseconds(30);
// Stands in for no planets, so that the averages come out as 0.
constexpr float kNoPlanets = 0.00001f;

constexpr std::array<std::string_view, 3> kHeader = {
    "        total   total   total  total  ships in  ships at  average   average  ",
    "Player  score  planets  ships  prod.  transit     base     kill%   production",
    "------  -----  -------  -----  -----  --------  --------  -------  ----------",
};
// Eight number fields, in the order of the eight values showPlayerRow passes; a column added or
// moved must change here, there and in the header.
constexpr std::string_view kRowFormat = "#####     ##    #####  #####   ######    ######      ##       ##.#   ";

constexpr std::array<std::string_view, 6> kNewerEdition = {
    "A newer edition of STARWREST is on its way: larger galaxies, alliances",
    "between empires, teams that share a score, and new kinds of planets",
    "and of random events.",
    "To order it, ask for the new STARWREST edition wherever you found this",
    "copy, and pass this one on to a friend who likes a good fight.",
    "Thank you for keeping the STARWREST galaxies alive!",
};

// The screen in one colour, foreground, background and border alike.
class ColourFlash {
 public:
  // With all three colours equal, clearing fills the whole screen with one colour. The colours run
  // from 1 to 15, then 0, then 1 again, so the 16th flash uses 0 and the 17th uses 1.
  void step(Console& console) {
    console.color(colour_, colour_, colour_);
    console.cls();
    console.sleepFor(kFlashLength);
    colour_ = colour_ == 15 ? 0 : colour_ + 1;
  }

 private:
  int colour_ = 1;
};

void showSituation(Game& game) {
  Console& console = game.console;
  // Set before the table is drawn, so that it is not shown for the player who entered last; it is
  // not set back here.
  game.state.currentPlayer = kNoViewer;
  showPlanetTable(game);
  drawMessageBox(console);
  printLines(console, {{21, 49, "This is the situation at"}, {22, 49, "games's end.  Push any key"}});
  keyWait(game);
}

// The final figures, counted while the screen flashes once per planet and once
// for the fleets.
void countFinalFigures(Game& game) {
  GameState& s = game.state;
  ColourFlash flash;
  // The counts below add to what is there, so the old figures must go first. kFleetsInTransit is
  // not cleared or counted here, and the final table does not use it.
  clearPlayerFigures(s.stats);
  for (int p = 1; p <= s.planetCount; ++p) {
    countPlanet(s.stats, s.planets[static_cast<std::size_t>(p)]);
    flash.step(game.console);
  }
  // All fleets share one flash, and without fleets there is none: 20 planets and some fleets make
  // 21 flashes, at least 630 ms in all.
  if (s.fleetCount > 0) {
    for (int row = 1; row <= s.fleetCount; ++row) countFleet(s.stats, s.fleets[static_cast<std::size_t>(row)]);
    flash.step(game.console);
  }
  // Comes last because the scores need the complete sums of planets and fleets.
  scoreAndRank(s);
}

void showPlayerRow(Game& game, int player) {
  Console& console = game.console;
  const auto& figures = game.state.stats[static_cast<std::size_t>(player)];
  const Player& who = game.state.players[static_cast<std::size_t>(player)];
  const float planets = figures[kPlanets] == 0 ? kNoPlanets : figures[kPlanets];
  console.color(who.playerColour);
  console.print(who.shortName);
  console.tab(7);
  console.print(":");
  console.print(formatFields(kRowFormat, std::array<float, 8>{
                                          figures[kScore],
                                          planets,
                                          figures[kShipsAtBase] + figures[kShipsInTransit],
                                          figures[kTotalProduction],
                                          figures[kShipsInTransit],
                                          figures[kShipsAtBase],
                                          figures[kPlanetKillSum] / planets,
                                          figures[kTotalProduction] / planets,
                                      }));
  console.newline();
}

void showTable(Game& game) {
  Console& console = game.console;
  console.color(15, 0, 1);
  console.cls();
  for (std::string_view line : kHeader) {
    console.print(line);
    console.newline();
  }
  for (int rank = 1; rank <= game.state.playerCount; ++rank) {
    // Row rank holds the number of the player in that place, while a player's figures stay in his
    // own row. If player 3 leads, row 1 gives 3 and the line is built from row 3.
    showPlayerRow(game, static_cast<int>(game.state.stats[static_cast<std::size_t>(rank)][kRankedPlayer]));
  }
}

void showClosingText(Game& game) {
  Console& console = game.console;
  console.newline();
  console.color(14, 0);
  console.newline();
  console.print("Thank you for playing STARWREST 2.4!");
  console.newline();
  console.color(11, 0);
  for (std::string_view line : kNewerEdition) {
    console.print(line);
    console.newline();
  }
  console.newline();
  const auto& credits = game.state.creditLines;
  for (std::size_t i = 0; i < credits.size(); ++i) {
    console.print(credits[i]);
    // The last credit line gets no newline, so the cursor stays on it.
    if (i + 1 < credits.size()) console.newline();
  }
  console.present();
}

}  // namespace

void showFinalResults(Game& game) {
  showSituation(game);
  countFinalFigures(game);
  showTable(game);
  showClosingText(game);
}

}  // namespace starwrest
