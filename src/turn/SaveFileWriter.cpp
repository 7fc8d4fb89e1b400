/*
 * Turns a game state into saved-game text, one value per line. The lines carry no labels, so their
 * order is the format: readSavedGame must take them in this same sequence. The counts go out ahead
 * of the tables because the reader bounds its loops by them.
 */
#include "turn/SaveFile.h"

#include <string>
#include <utility>

#include "platform/NumberText.h"

namespace starwrest {

namespace {

class LineWriter {
 public:
  void number(float value) { line(printedNumber(value)); }
  // Goes through float, which holds whole numbers exactly up to 16777216.
  void number(int value) { number(static_cast<float>(value)); }
  void name(const std::string& text) { line(text); }
  // Moves the buffer out, so the writer is spent afterwards; callers must say so with std::move.
  std::string text() && { return std::move(text_); }

 private:
  void line(const std::string& content) {
    text_ += content;
    text_ += "\r\n";
  }
  std::string text_;
};

}  // namespace

std::string savedGameText(const GameState& state) {
  LineWriter out;
  out.number(state.turn);
  out.number(state.colourMode);
  out.number(state.fleetCount);
  out.number(state.lastTurn);
  out.number(state.playerCount);
  out.number(state.planetCount);
  out.number(state.reservedA);
  out.number(state.tickerEnabled);
  out.number(state.reservedB);
  // Index 0 is included on both axes, so a 16 by 16 map gives 17 * 17 = 289 lines. The map size
  // itself is not written; the reader uses that of its current game.
  for (int x = 0; x <= state.mapWidth; ++x) {
    for (int y = 0; y <= state.mapHeight; ++y) out.number(state.occupancyGrid[x][y]);
  }
  for (int p = 1; p <= state.playerCount; ++p) {
    out.name(state.players[p].shortName);
    for (float value : state.stats[p]) out.number(value);
  }
  for (int i = 1; i <= state.planetCount; ++i) {
    const Planet& planet = state.planets[i];
    for (int value : {planet.shipsAtTurnStart, planet.owner, planet.killPercent, planet.ships, planet.production,
                      planet.mapX, planet.mapY}) {
      out.number(value);
    }
  }
  for (int f = 1; f <= state.fleetCount; ++f) {
    const Fleet& fleet = state.fleets[f];
    for (int value : {fleet.destination, fleet.owner, fleet.ships, fleet.killPercent}) out.number(value);
    // Kept out of the int list above because the distance is a float and may have a fraction.
    out.number(fleet.distanceLeft);
  }
  return std::move(out).text();
}

}  // namespace starwrest
