#include "resolution/RandomEvents.h"

#include <functional>
#include <string>

#include "core/PlanetLabels.h"
#include "platform/NumberText.h"
#include "screen/Boxes.h"
#include "screen/GalaxyMap.h"
#include "screen/KeyWait.h"

namespace starwrest {

namespace {

constexpr int kHighKill = 80;
constexpr int kLowKill = 1;
constexpr int kBoomProduction = 20;

Planet& planetOf(Game& game, int planet) { return game.state.planets[static_cast<std::size_t>(planet)]; }

// The roll is taken on every resolution; the event needs a 1 and its first turn.
bool eventStrikes(Game& game, int odds, int firstTurn) {
  const bool rolledOne = randomInt(game.random, odds) == 1;
  return rolledOne && game.state.turn >= firstTurn;
}

struct Line {
  int row;
  int column;
  std::string text;
};

// The two blinking lines in the message box while the planet blinks on the map.
// The new value is stored before the key wait, so the un-highlight shows it.
void announce(Game& game, int planet, const Line& first, const Line& second, const std::function<void()>& store) {
  Console& console = game.console;
  drawMessageBox(console);
  highlightPlanet(game, planet);
  console.color(31, 4);
  for (const Line& line : {first, second}) {
    console.locate(line.row, line.column);
    console.print(line.text);
    console.newline();
  }
  store();
  keyWait(game);
  unhighlightPlanet(game, planet);
}

// The texts of a rise and of a fall: the first line is followed by the
// planet's label, the second by the new value.
struct ChangeTexts {
  Line first;
  Line second;
};

int newKillPercent(Game& game, int current) {
  int v = 0;
  do {
    v = randomInt(game.random, 30) + 20;
    if (v <= 23) {
      v = kHighKill;
    } else if (v <= 26) {
      v = kLowKill;
    }
  } while (v == current);
  return v;
}

int newProduction(Game& game, int current) {
  int v = 0;
  do {
    v = current > 3 ? randomInt(game.random, 7) + 4 : kBoomProduction;
  } while (v == current);
  return v;
}

// A new value of a planet's kill percentage or production, announced as a
// rise or a fall and stored in the planet.
void valueEvent(Game& game, int Planet::*field, int (*newValue)(Game&, int), const ChangeTexts& rise,
                const ChangeTexts& fall) {
  const int planet = eventPlanet(game);
  int& value = planetOf(game, planet).*field;
  const int v = newValue(game, value);
  const ChangeTexts& texts = value < v ? rise : fall;
  announce(game, planet, {texts.first.row, texts.first.column, texts.first.text + planetLabel(game.state, planet)},
           {texts.second.row, texts.second.column, texts.second.text + printedNumber(static_cast<float>(v))},
           [&] { value = v; });
}

}  // namespace

int eventPlanet(Game& game) {
  int planet = 0;
  do {
    planet = randomInt(game.random, game.state.planetCount);
  } while (planetOf(game, planet).owner == 0);
  return planet;
}

void revoltEvent(Game& game) {
  const int planet = eventPlanet(game);
  Planet& row = planetOf(game, planet);
  int newOwner = 0;
  do {
    newOwner = randomInt(game.random, game.state.playerCount);
  } while (newOwner == row.owner);
  announce(game, planet, {22, 49, "The people of planet " + planetLabel(game.state, planet) + " revolt!"},
           {23, 51, "The people alli with " + game.state.players[static_cast<std::size_t>(newOwner)].shortName},
           [&] { row.owner = newOwner; });
}

void killPercentEvent(Game& game) {
  valueEvent(game, &Planet::killPercent, newKillPercent,
             {{22, 53, "New ships on planet "}, {23, 48, "Kill percentage increases to"}},
             {{22, 49, "Bad ammo delivered to planet "}, {23, 48, "kill percentage decreases to"}});
}

void productionEvent(Game& game) {
  valueEvent(game, &Planet::production, newProduction,
             {{22, 51, "Strong economy on planet "}, {23, 51, "Production increases to"}},
             {{22, 52, "Morale falls on planet "}, {23, 51, "Production decreases to"}});
}

void runRandomEvents(Game& game) {
  const GameState& s = game.state;
  if (eventStrikes(game, s.revoltOdds, s.revoltFirstTurn)) revoltEvent(game);
  if (eventStrikes(game, s.killEventOdds, s.killEventFirstTurn)) killPercentEvent(game);
  if (eventStrikes(game, s.productionEventOdds, s.productionEventFirstTurn)) productionEvent(game);
}

}  // namespace starwrest
