/*
 * Runs one player's command line as a small state machine: source, destination and number are
 * taken key by key, and a launch, a refusal or the utility menu starts the line afresh. Only the
 * labels of the fields are drawn, so the typed keys stay hidden. Each field handler returns
 * nothing while the line goes on and a LineEnd when the pass is over; enterOrders then draws the
 * box again or reports to its caller.
 */
#include "turn/MoveEntry.h"

#include <optional>
#include <string>

#include "core/PlanetLabels.h"
#include "platform/Keys.h"
#include "platform/NumberText.h"
#include "screen/Boxes.h"
#include "screen/KeyWait.h"
#include "screen/TextAt.h"
#include "turn/FleetOrder.h"
#include "turn/PlanetTable.h"
#include "turn/UtilityMenu.h"

namespace starwrest {

namespace {

constexpr int kWhite = 15;
constexpr int kYellow = 14;
constexpr int kRed = 4;
// Four digits keep the number at 9999 or below, well within what std::stoi can return as an int.
constexpr std::size_t kMaxDigits = 4;

// How one pass of the command line ends.
enum class LineEnd { Restart, Done, Back };

// The order typed so far; it never outlives a restart of the line.
struct Order {
  enum class Field { From, To, Number };
  Field field = Field::From;
  int source = 0;
  int destination = 0;
  std::string digits;
};

// Rises in steps of 50 through 21 short tones, which sets it apart from the two tones of
// doneChime.
void backChime(Console& console) {
  for (int hertz = 2000; hertz <= 3000; hertz += 50) console.tone(hertz, 1);
}

bool isKey(const Key& key, char c) { return key.size() == 1 && key[0] == c; }

bool isDigit(const Key& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

void writeLabel(Console& console, int column, const char* label) {
  console.color(kWhite, kRed);
  printAt(console, 23, column, label);
}

// Returning Restart drops the whole order, not just the last key, because the order lives only as
// long as one readOrder call.
LineEnd refuse(Game& game) {
  game.console.beep();
  return LineEnd::Restart;
}

LineEnd launch(Game& game, int player, const Order& order) {
  // The number handler calls this with one to four digits, so the conversion cannot fail; a typed
  // 0 passes here and is refused by maySendShips.
  const int ships = std::stoi(order.digits);
  // A full fleet table refuses the order like any other impossible one.
  if (!maySendShips(game.state, order.source, ships)) return refuse(game);
  launchFleet(game, player, order.source, order.destination, ships);
  return LineEnd::Restart;
}

std::optional<LineEnd> atFrom(Game& game, int player, Order& order, const Key& key) {
  if (isKey(key, keys::kReturn)) {
    doneChime(game.console);
    return LineEnd::Done;
  }
  if (isKey(key, keys::kBackspace)) {
    // Player 1 has nobody before him to hand the keyboard to.
    if (player == 1) return refuse(game);
    backChime(game.console);
    return LineEnd::Back;
  }
  const int planet = planetNamed(game.state, key);
  // A key that names no planet is ignored without a sound and the field keeps waiting, whereas a
  // planet the player may not send from beeps and restarts the line.
  if (planet == 0) return std::nullopt;
  if (!maySendFrom(game.state, player, planet)) return refuse(game);
  order.source = planet;
  order.field = Order::Field::To;
  writeLabel(game.console, 57, "To :");
  return std::nullopt;
}

std::optional<LineEnd> atTo(Game& game, Order& order, const Key& key) {
  if (isKey(key, keys::kBackspace)) return refuse(game);
  const int planet = planetNamed(game.state, key);
  if (planet == 0) return std::nullopt;
  if (!mayFlyTo(game.state, planet)) return refuse(game);
  order.destination = planet;
  order.field = Order::Field::Number;
  writeLabel(game.console, 63, "Number :");
  return std::nullopt;
}

std::optional<LineEnd> atNumber(Game& game, int player, Order& order, const Key& key) {
  if (isDigit(key)) {
    // A fifth digit refuses the order instead of being dropped, so a number is never launched cut
    // short.
    if (order.digits.size() == kMaxDigits) return refuse(game);
    order.digits += key;
    return std::nullopt;
  }
  if (isKey(key, keys::kReturn)) return order.digits.empty() ? refuse(game) : launch(game, player, order);
  if (isKey(key, keys::kBackspace)) return refuse(game);
  return std::nullopt;
}

// Takes keys until the order is launched or refused, or the entry ends.
LineEnd readOrder(Game& game, int player) {
  Order order;
  for (;;) {
    const Key key = keyWait(game);
    // Tested ahead of the fields, so the menu opens at any point of an order; what was typed is
    // lost, and the table is drawn anew before the line restarts.
    if (isKey(key, keys::kEscape)) {
      utilityMenu(game);
      showPlanetTable(game);
      return LineEnd::Restart;
    }
    std::optional<LineEnd> end;
    switch (order.field) {
      case Order::Field::From: end = atFrom(game, player, order, key); break;
      case Order::Field::To: end = atTo(game, order, key); break;
      case Order::Field::Number: end = atNumber(game, player, order, key); break;
    }
    if (end) return *end;
  }
}

}  // namespace

void doneChime(Console& console) {
  // Sounds 2000 and 2600; the next step, 3200, is past the limit.
  for (int hertz = 2000; hertz <= 3000; hertz += 600) console.tone(hertz, 1);
}

void drawCommandBox(Game& game, int player) {
  Console& console = game.console;
  const GameState& state = game.state;
  drawMessageBox(console);
  console.color(kYellow, kRed);
  printAt(console, 21, 49,
          "Turn #" + printedNumber(static_cast<float>(state.turn)) + "/" + printedNumber(state.lastTurn));
  printAt(console, 21, 73, state.players[static_cast<std::size_t>(player)].shortName);
  writeLabel(console, 49, "From :");
}

bool hasNoEntry(const GameState& state, int player) {
  // The range test must stay first, so that the score is not read for a player beyond the count.
  return player > state.playerCount || state.stats[static_cast<std::size_t>(player)][kScore] == 0;
}

EntryOutcome enterOrders(Game& game, int player) {
  for (;;) {
    // Asked on every pass and not just once, because the last pass may have gone through the
    // utility menu, which is handed the whole game.
    if (hasNoEntry(game.state, player)) return EntryOutcome::Done;
    drawCommandBox(game, player);
    switch (readOrder(game, player)) {
      case LineEnd::Restart: break;
      case LineEnd::Done: return EntryOutcome::Done;
      case LineEnd::Back: return EntryOutcome::Back;
    }
  }
}

}  // namespace starwrest
