/*
 * Asks for two planets by their label keys and prints the distance between them and the turn of
 * arrival for ships sent now. It only reads the planets and the turn, so no order is given and no
 * fleet changes.
 */
#include "turn/DistanceCalculator.h"

#include <cmath>
#include <string>

#include "core/PlanetLabels.h"
#include "platform/NumberText.h"
#include "screen/Boxes.h"
#include "screen/KeyWait.h"
#include "screen/TextAt.h"

namespace starwrest {

namespace {

// A planet of the game named by its label key; the key is not shown.
int readPlanet(Game& game) {
  for (;;) {
    // Zero means the key names no planet, and a label may also lie beyond the planets in play;
    // both beep and ask again, so the result is fit to use as an index.
    const int planet = planetNamed(game.state, keyWait(game));
    game.console.color(15, 4);
    if (planet != 0 && planet <= game.state.planetCount) return planet;
    game.console.beep();
  }
}

}  // namespace

void distanceCalculator(Game& game) {
  Console& console = game.console;
  drawLeftBox(console, 11);
  printAt(console, 6, 4, "    Compute distances and times");
  printAt(console, 8, 4, "Compute distance from :");
  const Planet& from = game.state.planets[readPlanet(game)];
  printAt(console, 10, 4, "Compute distance to :");
  const Planet& to = game.state.planets[readPlanet(game)];

  // Single precision throughout, as the game computes its distances.
  const auto dx = static_cast<float>(to.mapX - from.mapX);
  const auto dy = static_cast<float>(to.mapY - from.mapY);
  const float d = std::sqrt(dx * dx + dy * dy);
  // One map cell is half a light year, cut to three decimals: d = 1.41421 gives 707 / 1000 =
  // 0.707.
  const float lightYears = std::floor(d * 500.0f) / 1000.0f;
  // Ships cover two cells a turn: on turn 3, d = 4 gives floor(4.9999) = 4 and d = 5 gives
  // floor(5.4999) = 5.
  const float arrival = std::floor(d / 2.0f - 0.0001f + static_cast<float>(game.state.turn));

  printAt(console, 13, 4, "The distance is" + printedNumber(lightYears) + " light years.");
  console.newline();
  printAt(console, 15, 4, "Ships will arrive after turn" + printedNumber(arrival));
  console.newline();
  printAt(console, 18, 4, "(Ships travel at 'light speed')");
  printAt(console, 19, 4, "(Each dot is .5 light years)");
  printAt(console, 21, 4, "Push any key to continue");
  keyWait(game);
}

}  // namespace starwrest
